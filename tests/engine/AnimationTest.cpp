/*
 * Checks easing curves and property animations by stepping the fixture's clock and loop by hand,
 * so each value depends on chosen times and not on real ones. Animations change their target only
 * as frames run, and a completion runs only when the animation reaches its end, not after a cancel
 * or the removal of its target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DisplayFixture.h"

namespace {

using engine::AnimationOptions;
using engine::Easing;
using enginetest::DisplayFixture;

using AnimationTest = DisplayFixture;

TEST(EasingTest, CurvesMatchTheirFormulas) {
  struct Case {
    Easing e;
    double p, expected;
  };
  // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75; InOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875.
  const Case cases[] = {
      {Easing::Linear, 0.25, 0.25},  {Easing::OutQuad, 0.5, 0.75},
      {Easing::OutQuad, 1.0, 1.0},   {Easing::InOutQuad, 0.25, 0.125},
      {Easing::InOutQuad, 0.5, 0.5}, {Easing::InOutQuad, 0.75, 0.875},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(engine::ease(c.e, c.p), c.expected);
}

TEST_F(AnimationTest, StartValuesAreReadWhenTheDelayEndsAndTheEndIsExact) {
  auto r = display.newRect(display.stage(), 0, 0, 10, 10);
  std::vector<std::string> log;
  loop.animations().to(r, {.x = 100}, 100,
                       {.delay = 50, .onComplete = [&] { log.push_back("done"); }});
  // Still inside the 50 ms delay, so the move to 20 comes before the start value is read.
  runFrames(34);
  r->setX(20);  // moved during the delay: the animation starts from here
  runFrames(40);
  EXPECT_GT(r->x(), 20);
  EXPECT_LT(r->x(), 100);
  runFrames(200);
  EXPECT_EQ(r->x(), 100);
  EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(AnimationTest, CancelStopsWhereItStandsAndRunsNoCompletion) {
  auto r = display.newRect(display.stage(), 0, 0, 10, 10);
  bool done = false;
  auto h = loop.animations().to(r, {.alpha = 0}, 200, {.onComplete = [&] { done = true; }});
  runFrames(100);
  double where = r->alpha();
  h.cancel();
  h.cancel();
  runFrames(300);
  EXPECT_EQ(r->alpha(), where);
  EXPECT_FALSE(done);
}

TEST_F(AnimationTest, NewestAnimationWinsAPropertyAndARemovedTargetEndsSilently) {
  auto r = display.newRect(display.stage(), 0, 0, 10, 10);
  loop.animations().to(r, {.y = 500}, 100);
  loop.animations().to(r, {.y = -500}, 100);
  runFrames(200);
  EXPECT_EQ(r->y(), -500);

  bool done = false;
  loop.animations().to(r, {.y = 0}, 100, {.onComplete = [&] { done = true; }});
  runFrames(17);
  r->removeSelf();
  runFrames(200);
  EXPECT_FALSE(done);
  EXPECT_FALSE(loop.animations().running());
}

TEST_F(AnimationTest, EasedValuesFollowTheCurveOnFrameTimes) {
  auto r = display.newRect(display.stage(), 0, 0, 10, 10);
  // Taken before the animation starts, so that t0 + 200 is exactly half of its 400 ms.
  const double t0 = clock.now();
  loop.animations().to(r, {.y = 400}, 400, {.easing = Easing::OutQuad});
  // Step to exactly half way.
  clock.setNow(t0 + 200);
  loop.turn(true);
  // OutQuad turns 0.5 into 0.75, and 0.75 * 400 = 300.
  EXPECT_DOUBLE_EQ(r->y(), 300);
}

}  // namespace
