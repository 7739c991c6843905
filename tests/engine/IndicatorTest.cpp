/*
 * Drives the activity indicator through the UI fixture with simulated taps and time. It checks
 * that the indicator lets input through, asks for frames only while shown, and reports its state
 * to the "indicator" command.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/ActivityIndicator.h"
#include "support/UiFixture.h"

namespace {

struct IndicatorTest : enginetest::UiFixture {
  engine::ActivityIndicator& indicator() { return engine->indicator(); }
};

TEST_F(IndicatorTest, TheIndicatorBlocksNoTouchOrTap) {
  int touches = 0, taps = 0;
  auto floor = display().newRect(stage(), 0, 0, 320, 570);
  // The comma expression counts the call and then returns true, so the listener takes the touch.
  floor->setTouchListener([&](const engine::TouchEvent&) { return ++touches, true; });
  floor->setTapListener([&](const engine::TapEvent&) { return ++taps, true; });
  indicator().show();
  host->tap(160, 285);  // right on the spinner
  // One tap is a began and an ended touch, hence two touches for one tap.
  EXPECT_EQ(touches, 2);
  EXPECT_EQ(taps, 1);
}

TEST_F(IndicatorTest, ItTurnsOnlyWhileShownAndAShowTwiceNeedsOneHide) {
  EXPECT_FALSE(engine->loop().hasFrameWork());
  indicator().show();
  indicator().show();
  EXPECT_TRUE(indicator().isShown());
  // A set keeps distinct steps only, so an indicator standing still for these three seconds would
  // leave one entry.
  std::set<int> steps;
  for (int i = 0; i < 30; ++i) {
    host->advance(100);
    steps.insert(indicator().step());
  }
  EXPECT_GT(steps.size(), 6u);
  const auto spinning = frame();

  indicator().hide();
  EXPECT_FALSE(indicator().isShown());
  EXPECT_FALSE(engine->loop().hasFrameWork());
  EXPECT_TRUE(display().dirty());
  EXPECT_NE(frame(), spinning);
  host->advance(500);
  EXPECT_FALSE(display().dirty());  // nothing left that changes the picture
}

using IndicatorCommandsTest = enginetest::UiCommandsFixture;

TEST_F(IndicatorCommandsTest, IndicatorTellsWhetherItShows) {
  EXPECT_EQ(run("indicator"), (nlohmann::json{{"shown", false}}));
  engine().indicator().show();
  EXPECT_EQ(run("indicator"), (nlohmann::json{{"shown", true}}));
}

}  // namespace
