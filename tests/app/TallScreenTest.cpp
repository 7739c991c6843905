// Fixed page places on every kind of screen: on a phone taller than the content area the top of
// the screen lies above the top of the content, and what the pictures draw (the boxes under the
// fields, the buttons, the links) must still be where the fields and touch targets are.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FeedTest.h"
#include "app/navigation/Navigation.h"
#include "exercises/writing/WritingExerciseScreen.h"

namespace mivaratest {
namespace {

std::vector<engine::DeviceProfile> everyKindOfScreen() {
  return {DeviceProfiles::desktop(), DeviceProfiles::iPad(), DeviceProfiles::tallAndroid(),
          DeviceProfiles::tallIPhone(), DeviceProfiles::tallPixel()};
}

// The box a picture draws for a field: at the field's place in the layout, measured from the
// picture's own top, which the layout places at `pictureTop` on a screen whose top is 0.
struct DrawnBox {
  const char* picture;
  double pictureTop;
  double x, y, width, height;  // in the layout, on a screen whose top is 0
};

std::optional<ShownObject> findPicture(const ScreenView& screen, const std::string& image) {
  for (const ShownObject& o : screen.objects())
    if (o.kind == "image" && o.image == image) return o;
  return std::nullopt;
}

// Where the box lies now, from where its picture lies now.
engine::Bounds boxOnScreen(const ScreenView& screen, const DrawnBox& box) {
  const auto picture = findPicture(screen, box.picture);
  if (!picture) return {};
  engine::Bounds b;
  const double top = picture->bounds.yMin + (box.y - box.pictureTop);
  b.add(engine::Point{box.x, top});
  b.add(engine::Point{box.x + box.width, top + box.height});
  return b;
}

::testing::AssertionResult centreInside(const engine::NativeField& field,
                                        const engine::Bounds& box) {
  const engine::Point centre{field.x() + field.width() / 2, field.y() + field.height() / 2};
  if (box.contains(centre)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "centre (" << centre.x << ", " << centre.y << ") outside the drawn box (" << box.xMin
         << ", " << box.yMin << ") - (" << box.xMax << ", " << box.yMax << ")";
}

class TallScreenTest : public FeedTest {
 protected:
  std::string alertTitle() {
    const auto alert = screen().alert();
    return alert ? alert->title : "";
  }
  void answerAlert() {
    const auto alert = screen().alert();
    ASSERT_TRUE(alert);
    ASSERT_TRUE(person().pressAlertButton(alert->buttons.back()));
    wait(10);
  }
};

TEST_F(TallScreenTest, TheSignInFieldsLieInTheirBoxesAndWhatIsDrawnTakesTheTap) {
  // The sign-in block is drawn at 360 and the registration block at 602 of the layout.
  const std::vector<DrawnBox> boxes = {
      {"images/profiel_blok_1.png", 360, 152, 438, 130, 20},
      {"images/profiel_blok_1.png", 360, 152, 481, 130, 20},
      {"images/profiel_blok_2.png", 602, 152, 705, 130, 20},
      {"images/profiel_blok_2.png", 602, 152, 745, 130, 20},
      {"images/profiel_blok_2.png", 602, 152, 785, 130, 20},
      {"images/profiel_blok_2.png", 602, 152, 825, 130, 20},
  };
  for (const auto& device : everyKindOfScreen()) {
    SCOPED_TRACE(device.model + " " + std::to_string(device.pixelHeight));
    freshHarness(device);
    harness().launch();
    ASSERT_TRUE(person().waitForNetwork());
    wait(2000);  // the fields have faded in
    ASSERT_EQ(screen().scene(), "profiel");
    ASSERT_EQ(screen().fields().size(), boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
      EXPECT_TRUE(centreInside(*screen().fields()[i], boxOnScreen(screen(), boxes[i]))) << i;

    // The link drawn at (30, 545) of the layout in the sign-in block opens the page.
    const auto block = findPicture(screen(), "images/profiel_blok_1.png");
    ASSERT_TRUE(block);
    person().tap(60, block->bounds.yMin + (545 + 10 - 360));
    ASSERT_EQ(harness().browser().opened().size(), 1u);
    EXPECT_NE(harness().browser().opened()[0].find("wachtwoordvergeten.php"), std::string::npos);
    // Signing in with nothing typed is refused by the sign-in button, not by another block.
    ASSERT_TRUE(person().tapName("buttons/inloggen"));
    EXPECT_EQ(alertTitle(), "Inloggen") << screen().describe();
    answerAlert();

    // Lower down: the photo placeholder and the registration button.
    for (int i = 0; i < 3; ++i) {
      person().drag(60, 500, 60, 100);
      wait(1500);
    }
    ASSERT_TRUE(person().tapName("profiel_geenfoto"));
    wait(10);
    ASSERT_TRUE(screen().alert()) << screen().describe();
    ASSERT_TRUE(person().pressAlertButton("Cancel"));
    wait(10);
    ASSERT_TRUE(person().tapName("buttons/aanmelden"));
    EXPECT_EQ(alertTitle(), "Aanmelden") << screen().describe();
  }
}

TEST_F(TallScreenTest, TheWritingBoxesLieInTheirFramesAndTheSaveButtonTakesTheTap) {
  for (const auto& device : everyKindOfScreen()) {
    SCOPED_TRACE(device.model + " " + std::to_string(device.pixelHeight));
    freshHarness(device);
    launchSignedIn();
    app().navigation().menuLoadScene(mivara::screens::kCountYourBlessings);
    wait(350 + 500 + 600);
    ASSERT_TRUE(person().tapName("oefenen")) << screen().describe();
    wait(200);
    // The writing page's picture starts at 90 of the layout and frames the boxes.
    const std::string picture = "images/countyb_c.png";
    ASSERT_TRUE(findPicture(screen(), picture)) << screen().describe();
    ASSERT_EQ(screen().fields().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      const DrawnBox frame{picture.c_str(), 90, 25, 200.0 + 120 * static_cast<double>(i), 260, 85};
      EXPECT_TRUE(centreInside(*screen().fields()[i], boxOnScreen(screen(), frame))) << i;
    }
    // Nothing written: the save button answers, the third box does not take the tap.
    person().drag(10, 500, 10, 300, 300);
    wait(500);
    ASSERT_TRUE(person().tapName("markDoneButton")) << screen().describe();
    EXPECT_EQ(alertTitle(), mivara::WritingExerciseScreen::kNothingTitle) << screen().describe();
    EXPECT_EQ(screen().focusedField(), nullptr);
  }
}

TEST_F(TallScreenTest, TheFeedsLastCardCanBeReadAndTheLoaderShowsWhileAPageLoads) {
  for (const auto& device : everyKindOfScreen()) {
    SCOPED_TRACE(device.model + " " + std::to_string(device.pixelHeight));
    freshHarness(device);
    seedPosts(12);
    launchSignedIn();
    loadFirstPage();
    ASSERT_EQ(feed().pageCount(), 1);
    glideToBottom();
    const auto& cards = feed().cards(1);
    ASSERT_FALSE(cards.empty());
    // The whole of the last card can be read: its bottom above the bottom of the screen and
    // below the header.
    const double lastBottom = cards.back()->group()->contentBounds().yMax;
    EXPECT_LE(lastBottom, screen().visibleArea().yMax);
    EXPECT_GE(lastBottom, app().geometry().topY + 47 + mivara::PostCard::kHeight);
  }
  // A second page held back by the service: the loader lies in view, over no card.
  freshHarness(DeviceProfiles::tallPixel());
  seedPosts(25);
  launchSignedIn();
  loadFirstPage();
  service().faults().add("posts.php", "get_moodwall", {standin::FaultKind::Hold});
  glideToBottom();
  ASSERT_TRUE(person().waitForNetworkUntil(
      [this] { return service().faults().heldCount("posts.php", "get_moodwall") == 1; }));
  wait(500);
  const auto loader = screen().findName("loader");
  ASSERT_TRUE(loader) << screen().describe();
  EXPECT_TRUE(screen().visibleArea().contains(engine::Point{160, loader->bounds.yMax}));
  for (const auto& card : feed().cards(1))
    EXPECT_FALSE(card->group()->contentBounds().intersects(loader->bounds));
  service().faults().releaseOne("posts.php", "get_moodwall");
  ASSERT_TRUE(person().waitForNetwork());
}

}  // namespace
}  // namespace mivaratest
