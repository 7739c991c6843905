// Start-up: the app-wide state it sets, the layering of the stage, the application events and
// the app-wide stashes.
#include <gtest/gtest.h>

#include <string>

#include "support/AppHarness.h"

namespace mivaratest {
namespace {

// Each device gets its own launched harness, so no state carries over between cases. The checks
// read the app right after launch, without letting virtual time pass in between.
TEST(StartupTest, SetsTheAppWideStateForEachKindOfDevice) {
  struct Case {
    engine::DeviceProfile device;
    // The rows below fill these in declaration order: the two text field corrections, then topY,
    // leftX, rightX and bottomY.
    double positionCorrection, heightCorrection;
    // The visible area in content units, from the device's pixels and its content area.
    double topY, leftX, rightX, bottomY;
  };
  // The pixel width over the 320 unit content width gives the scale, and half of the height left
  // over lies above the content. Here 2532 / 3.65625 is about 692.5 units, 124.5 more than 568, so
  // the top is about -62.3. The divisor is written 320.0 because 1170 / 320 in integers would be
  // 3.
  const double iPhoneTop = -(2532 / (1170 / 320.0) - 568) / 2;
  const double pixelTop = -(2400 / 3.375 - 570) / 2;
  // On this wider screen the height sets the scale, so the spare units lie left and right: 1536
  // pixels are 426 units, 106 more than 320, which puts the left edge at -53 and the right edge at
  // 373.
  const double iPadLeft = -(1536 / (2048 / 568.0) - 320) / 2;
  for (const auto& c : {
           Case{DeviceProfiles::iPhone(), 0, 0, 0, 0, 320, 568},
           Case{DeviceProfiles::desktop(), -15, 20, 0, 0, 320, 570},
           Case{DeviceProfiles::tallAndroid(), -15, 20, -3, 0, 320, 573},
           Case{DeviceProfiles::tallIPhone(), 0, 0, iPhoneTop, 0, 320, 568 - iPhoneTop},
           Case{DeviceProfiles::tallPixel(), -15, 20, pixelTop, 0, 320, 570 - pixelTop},
           Case{DeviceProfiles::iPad(), 0, 0, 0, iPadLeft, 320 - iPadLeft, 568},
       }) {
    SCOPED_TRACE(c.device.model);
    AppHarness harness({c.device});
    harness.launch();
    auto& app = harness.app();
    auto& engine = harness.engine();

    EXPECT_TRUE(engine.device().statusBarHidden());
    EXPECT_FALSE(engine.device().idleTimerEnabled());
    const mivara::DisplayGeometry& g = app.geometry();
    EXPECT_NEAR(g.topY, c.topY, 1e-6);
    EXPECT_NEAR(g.leftX, c.leftX, 1e-6);
    EXPECT_NEAR(g.rightX, c.rightX, 1e-6);
    EXPECT_NEAR(g.bottomY, c.bottomY, 1e-6);
    EXPECT_NEAR(g.screenWidth, c.rightX - c.leftX, 1e-6);
    EXPECT_NEAR(g.screenHeight, c.bottomY - c.topY, 1e-6);
    EXPECT_NEAR(g.subNavY, c.topY + 45, 1e-6);
    EXPECT_EQ(app.hostname(), harness.baseUrl());
    EXPECT_EQ(app.nav().pageToGo, "prikbord");
    EXPECT_EQ(app.nav().activePopup, mivara::ActivePopup::None);
    EXPECT_FALSE(app.nav().resumeNewPost);
    EXPECT_EQ(app.fonts().fontNameRegular, "FS Me");
    EXPECT_EQ(app.fonts().fontNameBold, "FSMe-Bold");
    EXPECT_EQ(app.fonts().fontNameBoldItalic, "FSMe-BoldItalic");
    EXPECT_EQ(app.fonts().fontTextObject.name, "FS Me");
    EXPECT_EQ(app.fonts().fontTextObject.size, 13);
    EXPECT_EQ(app.fonts().textFieldPositionCorrection, c.positionCorrection);
    EXPECT_EQ(app.fonts().textFieldHeightCorrection, c.heightCorrection);
    EXPECT_TRUE(app.db().isOpen());
    EXPECT_EQ(app.profiel().profiel_Aangemeld, 0);
    EXPECT_EQ(app.profiel().profiel_ActiveBackground, "1");
    EXPECT_EQ(app.profiel().profiel_SessieId, "");
    // No screen opens until the session check asks for one.
    EXPECT_EQ(engine.scenes().currentScene(), "");

    // Bottom to top: the backdrop over the whole visible area, every screen, the side menu.
    const auto& stage = engine.display().stage();
    // An ASSERT that fails leaves the whole test, so the remaining devices are then not tried.
    // This one guards the child(0) read below.
    ASSERT_GE(stage.size(), 3u);
    const auto* backdrop = dynamic_cast<const engine::RectObject*>(stage.child(0).get());
    ASSERT_NE(backdrop, nullptr);
    ASSERT_TRUE(backdrop->fill());
    EXPECT_EQ(backdrop->fill()->r, 50);
    EXPECT_EQ(backdrop->fill()->g, 50);
    EXPECT_EQ(backdrop->fill()->b, 50);
    EXPECT_EQ(backdrop->x(), app.geometry().leftX);
    EXPECT_EQ(backdrop->y(), app.geometry().topY);
    EXPECT_EQ(backdrop->width(), app.geometry().screenWidth);
    EXPECT_EQ(backdrop->height(), app.geometry().screenHeight);
    const auto layer = stage.indexOf(engine.scenes().layer().get());
    const auto menu = stage.indexOf(app.menuGroup().get());
    // Both lookups must have found something before they are dereferenced.
    ASSERT_TRUE(layer && menu);
    EXPECT_EQ(*layer, 1u);
    // The menu only has to lie above the screens' layer, so other objects may stand between them.
    EXPECT_GT(*menu, *layer);
    EXPECT_EQ(app.menuGroup()->name(), "menuGroup");
  }
}

TEST(StartupTest, ATallScreenOpensBarsThatTheBackdropCovers) {
  AppHarness harness({DeviceProfiles::tallAndroid()});
  harness.launch();
  EXPECT_LT(harness.app().geometry().topY, 0);
  // The bars are equally high: with the top at -3 the bottom is 573, 3 past the content height of
  // 570.
  EXPECT_EQ(harness.app().geometry().bottomY - 570, -harness.app().geometry().topY);
}

TEST(StartupTest, ExitClosesTheDatabaseAndSuspendDoesNothing) {
  AppHarness harness;
  harness.launch();
  ASSERT_TRUE(harness.person().waitForNetwork());
  // Suspend has to be raised before Exit, since its check needs a database that is still open.
  harness.engine().raise(engine::AppEvent::Suspend);
  EXPECT_TRUE(harness.app().db().isOpen());
  harness.engine().raise(engine::AppEvent::Exit);
  EXPECT_FALSE(harness.app().db().isOpen());
}

TEST(StartupTest, TheCancelFunctionsStopWhatIsPendingPassOverWhatEndedAndEmptyTheStashes) {
  AppHarness harness;
  harness.launch();
  auto& app = harness.app();
  auto& engine = harness.engine();
  app.cancelAllTimers();  // empty lists: nothing happens
  app.cancelAllTransitions();

  int fired = 0;
  app.stash().keepTimer(engine.loop().after(10, [&] { ++fired; }));
  // Adding 10 instead of 1 tells the timers apart: a total of 11 at the end would mean this one
  // had run in spite of the cancel.
  app.stash().keepTimer(engine.loop().after(500, [&] { fired += 10; }));
  auto rect = engine.display().newRect(engine.display().stage(), 0, 0, 10, 10);
  bool moved = false;
  app.stash().keepTransition(
      engine.loop().animations().to(rect, {.x = 100}, 50, {.onComplete = [&] { moved = true; }}));
  app.stash().keepTransition(engine.loop().animations().to(rect, {.y = 100}, 1000));
  harness.person().wait(100);  // the first timer and the first animation are over
  ASSERT_EQ(fired, 1);
  ASSERT_TRUE(moved);
  // Taken about a tenth of the way into the 1000 ms move and before the cancel, so a later
  // difference shows that the animation went on.
  const double y = rect->y();

  app.cancelAllTimers();
  app.cancelAllTransitions();
  // The stash must be empty of all four entries, both the two that had ended by themselves and the
  // two that were stopped.
  EXPECT_EQ(app.stash().pendingTimers(), 0u);
  EXPECT_EQ(app.stash().pendingTransitions(), 0u);
  // Long enough for the 500 ms timer and the 1000 ms move to have finished if either were still
  // running.
  harness.person().wait(2000);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(rect->x(), 100);
  EXPECT_EQ(rect->y(), y);  // stopped where it stood
}

}  // namespace
}  // namespace mivaratest
