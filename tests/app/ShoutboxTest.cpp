// "Dit moet ik even kwijt": the blow-away animation on the virtual clock, the report of use
// (only while signed in, only the session pair), the byte limit, and the typed text kept
// nowhere: in no request, no file and no output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exercises/shoutbox/ShoutboxScreen.h"
#include "tests/app/SignedInScreenTest.h"

namespace mivaratest {
namespace {

using mivara::ShoutboxScreen;

constexpr const char* kSecret = "Zorgen over de scan van donderdag, Kxq7";

class ShoutboxTest : public testing::TestWithParam<engine::DeviceProfile> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s.open("shoutbox"));
    ASSERT_TRUE(s.chooseTab("wegermee"));
    ASSERT_EQ(shoutbox().fields().size(), 1u);
  }
  ShoutboxScreen& shoutbox() {
    auto* shown = dynamic_cast<ShoutboxScreen*>(s.harness.engine().scenes().builtScene("shoutbox"));
    if (!shown) throw std::logic_error("the shoutbox is not built");
    return *shown;
  }
  engine::NativeField& box() { return *shoutbox().fields().at(0).field; }
  void tapBox() {
    s.person().tap(box().x() + box().width() / 2, box().y() + box().height() / 2);
    s.wait(250);
  }
  // Ends editing with a touch on the shield, above the block, and lets the page move back.
  void touchShield() {
    s.person().tap(10, 100 + s.topY());
    s.wait(250);
  }
  void write(const std::string& text) {
    tapBox();
    ASSERT_TRUE(s.person().type(text));
    touchShield();
  }
  void release() { ASSERT_TRUE(s.person().tapName("shoutButton")) << s.screen().describe(); }
  std::vector<standin::LoggedRequest> reports() {
    return s.service().requests().to("ditmoetikevenkwijt.php", "add");
  }
  std::optional<ShownObject> object(const std::string& image) {
    for (const ShownObject& o : s.screen().objects())
      if (o.image == image) return o;
    return std::nullopt;
  }
  double cloudX(std::size_t i) { return object(ShoutboxScreen::kClouds[i].image)->bounds.xMin; }
  bool cloudShown(std::size_t i) { return object(ShoutboxScreen::kClouds[i].image)->visible; }
  double litAlpha() { return object("images/shoutbox_blok_6_over.png")->alpha; }

  SignedInScreen s{GetParam()};
};

// One release: the report goes out at once with the session pair alone; the lit block, the box
// and the clouds follow their times; a second release within the 3 s does nothing; the box is
// back with its prompt at 3 s, and a release after that starts it all again.
TEST_P(ShoutboxTest, TheAnimationRunsOnItsTimesAndReportsOnceARelease) {
  write("Even alles eruit");
  ASSERT_EQ(box().text(), "Even alles eruit");
  release();
  ASSERT_TRUE(s.person().waitForNetworkUntil([&] { return reports().size() == 1; }));
  const standin::LoggedRequest report = reports()[0];
  EXPECT_EQ(report.fieldNames(), (std::vector<std::string>{"action", "sessionid", "uniqueuserid"}));
  EXPECT_EQ(report.field("sessionid"), s.app().profiel().profiel_SessieId);
  EXPECT_EQ(report.field("uniqueuserid"), s.user.uniqueuserid);
  EXPECT_FALSE(s.screen().indicatorShown());
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(cloudShown(i)) << i;

  // Half of cloud 1's flight: half of the way from -120 to 300.
  s.wait(1050);
  EXPECT_NEAR(cloudX(0), -120 + 210, 6);
  EXPECT_NEAR(cloudX(2), 300 - 250, 6);
  EXPECT_NEAR(box().alpha(), 0, 1e-9);
  EXPECT_NEAR(litAlpha(), 1, 1e-9);
  release();    // 1 s after the first: nothing more
  s.wait(800);  // 1850 ms: cloud 4 (1800 ms) has arrived and gone, cloud 1 still flies
  EXPECT_FALSE(cloudShown(3));
  EXPECT_TRUE(cloudShown(0));
  s.wait(300);  // 2150 ms: every cloud has arrived
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(cloudShown(i)) << i;
  EXPECT_FALSE(shoutbox().isReady());

  s.wait(3000 - 2150 + 20);
  EXPECT_TRUE(shoutbox().isReady());
  EXPECT_EQ(box().text(), ShoutboxScreen::kPrompt);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(cloudX(i), ShoutboxScreen::kClouds[i].startX, 1e-9);
  s.wait(520);
  EXPECT_NEAR(box().alpha(), 1, 1e-9);
  EXPECT_NEAR(litAlpha(), 0, 1e-9);
  ASSERT_TRUE(s.person().waitForNetwork());
  EXPECT_EQ(reports().size(), 1u);

  // After the reset, with only the prompt in the box: the same animation and report.
  release();
  ASSERT_TRUE(s.person().waitForNetworkUntil([&] { return reports().size() == 2; }));
  EXPECT_TRUE(cloudShown(0));
}

// Signed out the box still takes text and the animation runs, but nothing is sent.
TEST_P(ShoutboxTest, SignedOutTheAnimationRunsAndNothingIsSent) {
  s.app().session().clearSessionState();
  write("Toch even kwijt");
  release();
  s.wait(100);
  EXPECT_TRUE(cloudShown(0));
  EXPECT_FALSE(shoutbox().isReady());
  ASSERT_TRUE(s.person().waitForNetwork());
  EXPECT_TRUE(s.service().requests().all().empty());
  s.wait(3000);
  EXPECT_EQ(box().text(), ShoutboxScreen::kPrompt);
}

// Leaving during the animation drops the reset; the next visit shows the page afresh.
TEST_P(ShoutboxTest, LeavingDuringTheAnimationDropsTheReset) {
  write("Weg ermee");
  release();
  s.wait(500);
  s.app().navigation().menuLoadScene("overmivara");
  s.wait(350 + 500 + 3000);
  EXPECT_TRUE(s.screen().fields().empty());
  s.app().navigation().menuLoadScene("shoutbox");
  s.wait(350 + 500 + 600);
  ASSERT_TRUE(s.chooseTab("wegermee"));
  EXPECT_TRUE(shoutbox().isReady());
  EXPECT_EQ(box().text(), ShoutboxScreen::kPrompt);
  EXPECT_NEAR(box().alpha(), 1, 1e-9);
}

// A text that grows past 600 bytes is cut back to its first 600, at a whole character.
TEST_P(ShoutboxTest, TheBoxHoldsAtMost600BytesCutAtAWholeCharacter) {
  tapBox();
  const std::string start(598, 'a');
  box().setText(start);
  ASSERT_TRUE(s.person().type("ééé"));
  EXPECT_EQ(box().text(), start + "é");
  ASSERT_TRUE(s.person().type("b"));
  EXPECT_EQ(box().text(), start + "é");
}

// What a person typed goes nowhere: not in any request, not in any file of the app's
// directories, not on the output, during the animation, after the reset and after leaving.
TEST_P(ShoutboxTest, TheTypedTextIsInNoRequestFileOrOutput) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  write(kSecret);
  release();
  s.wait(3100);
  ASSERT_TRUE(s.person().waitForNetwork());
  EXPECT_EQ(box().text(), ShoutboxScreen::kPrompt);
  s.app().navigation().menuLoadScene("moodwall");
  s.wait(2000);
  ASSERT_TRUE(s.person().waitForNetwork());
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out.find("Kxq7"), std::string::npos);
  EXPECT_EQ(err.find("Kxq7"), std::string::npos);

  ASSERT_FALSE(s.service().requests().all().empty());
  for (const standin::LoggedRequest& r : s.service().requests().all()) {
    EXPECT_EQ(r.body.find("Kxq7"), std::string::npos) << r.path;
    EXPECT_EQ(r.query.find("Kxq7"), std::string::npos) << r.path;
  }
  for (const auto& dir : {s.harness.documentsDir(), s.harness.temporaryDir()}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream content;
      content << in.rdbuf();
      EXPECT_EQ(content.str().find("Kxq7"), std::string::npos) << entry.path();
    }
  }
  for (const auto& f : s.screen().fields()) EXPECT_EQ(f->text().find("Kxq7"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Devices, ShoutboxTest,
                         testing::Values(DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()),
                         [](const auto& param) { return param.index == 0 ? "desktop" : "tall"; });

}  // namespace
}  // namespace mivaratest
