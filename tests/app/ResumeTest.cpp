// A glance at another app (a suspend, then a resume) as a signed-in person meets it: the
// screen stays where it holds work begun and not finished, and the bulletin board opens where
// nothing would be lost.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/backends/headless/HeadlessAudio.h"
#include "exercises/audio/AudioExerciseScreen.h"
#include "exercises/selftest/SelfTestScreen.h"
#include "support/DeviceProfiles.h"
#include "tests/app/PlainPhoto.h"
#include "tests/app/SignedInScreenTest.h"

namespace mivaratest {
namespace {

// Suspends and resumes the app and lets the session check and any screen change end.
void glanceAway(SignedInScreen& s) {
  s.harness.engine().raise(engine::AppEvent::Suspend);
  s.harness.engine().raise(engine::AppEvent::Resume);
  ASSERT_TRUE(s.person().waitForNetwork());
  s.wait(350 + 500 + 100);
  ASSERT_TRUE(s.person().waitForNetwork());
}

const mivara::SelfTestRun& selfTestRun(SignedInScreen& s) {
  auto* shown = dynamic_cast<mivara::SelfTestScreen*>(
      s.harness.engine().scenes().builtScene(mivara::SelfTestScreen::kId));
  if (!shown || !shown->testPage()) throw std::logic_error("no self-test page");
  return shown->testPage()->run();
}

void openSelfTest(SignedInScreen& s, int answered, bool toTheResult = false) {
  ASSERT_TRUE(s.open(mivara::SelfTestScreen::kId));
  ASSERT_TRUE(s.chooseTab("moodtest"));
  // Each item answered, and on to the next but for the last one answered.
  const int items = toTheResult ? 20 : answered;
  for (int item = 1; item <= items; ++item) {
    ASSERT_TRUE(s.person().tapName("antwoord2"));
    if (item < items || toTheResult) {
      ASSERT_TRUE(s.person().tapName("verderZone"));
    }
  }
}

void openBodyscan(SignedInScreen& s, bool play) {
  ASSERT_TRUE(s.open("bodyscan"));
  ASSERT_TRUE(s.chooseTab("luisteren"));
  s.wait(600);
  if (!play) return;
  ASSERT_TRUE(s.person().tapName("audio_play")) << s.screen().describe();
  s.wait(5000);
}

void openPhotoExercise(SignedInScreen& s, bool toTheCrop) {
  ASSERT_TRUE(s.open("metnieuweogen"));
  ASSERT_TRUE(s.chooseTab("invullen"));
  ASSERT_TRUE(s.person().tapName("fotoVak")) << s.screen().describe();
  ASSERT_TRUE(s.screen().alert());
  if (!toTheCrop) return;
  ASSERT_TRUE(s.person().pressAlertButton("Choose from library"));
  const auto photo =
      writePlainPhoto(s.harness.documentsDir().parent_path() / "zee.jpg", 400, 300, 0.1, 0.4, 0.8);
  ASSERT_TRUE(s.person().deliverPhoto(photo));
  ASSERT_EQ(s.screen().overlay(), "changepicture");
}

TEST(ResumeTest, TheScreenStaysOnlyWhereItHoldsWorkBegunAndNotFinished) {
  struct Case {
    const char* what;
    std::function<void(SignedInScreen&)> open;
    const char* scene;  // shown after the resume
    std::function<void(SignedInScreen&)> check = nullptr;
  };
  const Case cases[] = {
      {"a self-test with one answer", [](SignedInScreen& s) { openSelfTest(s, 1); }, "zelftest",
       [](SignedInScreen& s) { EXPECT_EQ(selfTestRun(s).answer(1), 2); }},
      {"a self-test with twelve answers", [](SignedInScreen& s) { openSelfTest(s, 12); },
       "zelftest", [](SignedInScreen& s) { EXPECT_EQ(selfTestRun(s).answer(12), 2); }},
      {"a self-test not yet answered", [](SignedInScreen& s) { openSelfTest(s, 0); }, "prikbord"},
      {"a self-test with its result", [](SignedInScreen& s) { openSelfTest(s, 20, true); },
       "prikbord"},
      {"a bodyscan under way", [](SignedInScreen& s) { openBodyscan(s, true); }, "bodyscan"},
      {"a bodyscan not started", [](SignedInScreen& s) { openBodyscan(s, false); }, "prikbord"},
      {"the photo choice's question", [](SignedInScreen& s) { openPhotoExercise(s, false); },
       "metnieuweogen",
       [](SignedInScreen& s) {
         ASSERT_TRUE(s.screen().alert());
         EXPECT_EQ(s.screen().alert()->title, "Change picture");
       }},
      {"the crop of a chosen photo", [](SignedInScreen& s) { openPhotoExercise(s, true); },
       "metnieuweogen",
       [](SignedInScreen& s) { EXPECT_EQ(s.screen().overlay(), "changepicture"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SignedInScreen s;
    c.open(s);
    if (testing::Test::HasFatalFailure()) return;
    glanceAway(s);
    EXPECT_EQ(s.screen().scene(), c.scene);
    if (c.check) c.check(s);
  }
}

// The guidance pauses when the app goes to the background and stays paused when it comes
// back, where the user left it: play goes on from there.
TEST(ResumeTest, AnAudioExerciseUnderWayPausesAndStaysPausedWhereItWas) {
  SignedInScreen s;
  openBodyscan(s, true);
  engine::HeadlessAudio& audio = s.harness.audio();
  ASSERT_TRUE(audio.playing());
  const double position = audio.positionMs();
  ASSERT_GT(position, 0);

  s.harness.engine().raise(engine::AppEvent::Suspend);
  EXPECT_TRUE(audio.paused());
  s.wait(3000);
  s.harness.engine().raise(engine::AppEvent::Resume);
  ASSERT_TRUE(s.person().waitForNetwork());
  s.wait(1000);
  EXPECT_EQ(s.screen().scene(), "bodyscan");
  EXPECT_TRUE(audio.paused());
  EXPECT_EQ(audio.positionMs(), position);

  ASSERT_TRUE(s.person().tapName("audio_play"));
  s.wait(1000);
  EXPECT_TRUE(audio.playing());
  EXPECT_GT(audio.positionMs(), position);
}

}  // namespace
}  // namespace mivaratest
