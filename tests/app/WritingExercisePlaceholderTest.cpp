// The prompts of the writing boxes read as prompts: grey while a box shows its placeholder, the
// typed colour from the moment editing empties it, and grey again when the shield gives an
// empty box its placeholder back. On the desktop and on a tall phone, whose page is offset.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <tuple>

#include "app/frame/ScreenFields.h"
#include "exercises/writing/WritingExerciseScreen.h"
#include "tests/app/SignedInScreenTest.h"
#include "tests/app/WritingExerciseTest.h"

namespace mivaratest {
namespace {

using mivara::WritingExerciseScreen;

using Rgba = std::array<double, 4>;
Rgba rgba(const engine::Color& c) {
  return {c.r, c.g, c.b, c.a};
}

const Rgba kGrey = rgba(mivara::kGreyFieldText);
// What a native box types in when nobody sets its colour.
const Rgba kTyped = rgba(engine::Color{});

class WritingExercisePlaceholderTest
    : public testing::TestWithParam<std::tuple<WritingMember, engine::DeviceProfile>> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s.open(member().id));
    ASSERT_TRUE(s.chooseTab("oefenen"));
    ASSERT_EQ(exercise().fields().size(), 3u) << s.screen().describe();
  }

  const WritingMember& member() { return std::get<0>(GetParam()); }
  WritingExerciseScreen& exercise() {
    auto* shown =
        dynamic_cast<WritingExerciseScreen*>(s.harness.engine().scenes().builtScene(member().id));
    if (!shown) throw std::logic_error("the writing exercise is not built");
    return *shown;
  }
  engine::NativeField& box(std::size_t i) { return *exercise().fields().at(i).field; }
  void tapBox(std::size_t i) {
    engine::NativeField& b = box(i);
    s.person().tap(b.x() + b.width() / 2, b.y() + b.height() / 2);
    s.wait(150);
  }
  // Left of the boxes, on the shield, at any shift of the page.
  void touchShield() {
    s.person().tap(10, s.topY() + 150);
    s.wait(300);
  }

  SignedInScreen s{std::get<1>(GetParam())};
};

TEST_P(WritingExercisePlaceholderTest, PlaceholdersAreGreyAndTypedTextKeepsTheTypedColour) {
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(box(i).text(), WritingExerciseScreen::kPlaceholders[i]);
    EXPECT_EQ(rgba(box(i).textColor()), kGrey) << "box " << i + 1;
  }
  // Box 1 gets a text, box 2 is begun and left empty; box 3 is never touched.
  tapBox(0);
  EXPECT_EQ(box(0).text(), "");
  EXPECT_EQ(rgba(box(0).textColor()), kTyped);
  ASSERT_TRUE(s.person().type("Een kop thee in de zon"));
  EXPECT_EQ(rgba(box(0).textColor()), kTyped);
  // Moving on to another box leaves box 1's text as typed.
  tapBox(1);
  EXPECT_EQ(rgba(box(0).textColor()), kTyped);
  EXPECT_EQ(rgba(box(1).textColor()), kTyped);
  EXPECT_EQ(rgba(box(2).textColor()), kGrey);
  touchShield();
  ASSERT_FALSE(exercise().editingFlag());
  EXPECT_EQ(box(0).text(), "Een kop thee in de zon");
  EXPECT_EQ(rgba(box(0).textColor()), kTyped);
  EXPECT_EQ(box(1).text(), "twee ...");
  EXPECT_EQ(rgba(box(1).textColor()), kGrey);
  EXPECT_EQ(rgba(box(2).textColor()), kGrey);

  // A text the user empties again gets its grey placeholder back.
  tapBox(0);
  box(0).setText("");
  touchShield();
  EXPECT_EQ(box(0).text(), "Een ...");
  EXPECT_EQ(rgba(box(0).textColor()), kGrey);
}

// Signed out, editing leaves the placeholder in the box, so it stays grey.
TEST_P(WritingExercisePlaceholderTest, APlaceholderKeptBySignedOutEditingStaysGrey) {
  s.app().session().clearSessionState();
  tapBox(2);
  ASSERT_TRUE(s.person().pressAlertButton("OK"));
  EXPECT_EQ(box(2).text(), "... en drie");
  EXPECT_EQ(rgba(box(2).textColor()), kGrey);
  touchShield();
  EXPECT_EQ(rgba(box(2).textColor()), kGrey);
}

INSTANTIATE_TEST_SUITE_P(
    BothExercisesOnTwoDevices, WritingExercisePlaceholderTest,
    testing::Combine(testing::Values(kCountYourBlessings, kDriePositieveDingen),
                     testing::Values(DeviceProfiles::desktop(), DeviceProfiles::tallIPhone())),
    [](const auto& param) {
      const engine::DeviceProfile& device = std::get<1>(param.param);
      return std::string(std::get<0>(param.param).id) + "_" + device.model +
             std::to_string(device.pixelHeight);
    });

}  // namespace
}  // namespace mivaratest
