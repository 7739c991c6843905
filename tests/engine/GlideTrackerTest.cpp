#include "engine/input/GlideTracker.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::GlideTracker;

// The velocity comes from the readings with elapsed time only, smoothed where the glide says so.
TEST(GlideTrackerTest, ReadsTheVelocityFromReadingsWithElapsedTime) {
  GlideTracker plain({});
  plain.start(100, 50);
  EXPECT_FALSE(plain.track(100, 80));  // no time: no speed, and the next reading starts at 50
  EXPECT_EQ(plain.velocity(), 0);
  EXPECT_TRUE(plain.track(110, 70));
  EXPECT_DOUBLE_EQ(plain.velocity(), 2);
  EXPECT_TRUE(plain.track(120, 60));
  EXPECT_DOUBLE_EQ(plain.velocity(), -1);

  GlideTracker smoothed({.readingWeight = 0.7, .previousWeight = 0.3});
  smoothed.start(0, 0);
  smoothed.track(10, 20);  // 0.7 * 2
  smoothed.track(20, 20);  // 0.7 * 0 + 0.3 * 1.4
  EXPECT_NEAR(smoothed.velocity(), 0.42, 1e-12);
  smoothed.moveReadingTo(30, 100);  // the velocity stays, the next reading is measured from 100
  EXPECT_NEAR(smoothed.velocity(), 0.42, 1e-12);
  smoothed.track(40, 110);
  EXPECT_NEAR(smoothed.velocity(), 0.7 * 1 + 0.3 * 0.42, 1e-12);
}

// Friction per step or per frame of time, and the step to whole units that ends a slow glide.
TEST(GlideTrackerTest, SlowsByStepOrByTimeAndEndsBelowTheStopVelocity) {
  GlideTracker perStep({.friction = 0.5, .stopVelocity = 0.01});
  perStep.start(0, 0);
  perStep.track(10, 10);  // 1 unit per ms
  perStep.slow(1000);
  EXPECT_DOUBLE_EQ(perStep.velocity(), 0.5);
  // Slowed first, then moved on and floored.
  const GlideTracker::Step step = perStep.stepToWholeUnit(100.5, 3);
  EXPECT_EQ(step.position, std::floor(100.5 + 0.25 * 3));
  EXPECT_FALSE(step.last);

  GlideTracker slow({.friction = 0.5, .stopVelocity = 0.01});
  slow.start(0, 0);
  slow.track(1000, 5);  // 0.005 units per ms
  ASSERT_TRUE(slow.isSlow());
  const GlideTracker::Step last = slow.stepToWholeUnit(100.5, 16);
  EXPECT_EQ(last.position, 100);  // in place, on a whole unit
  EXPECT_TRUE(last.last);
  EXPECT_EQ(slow.velocity(), 0);

  GlideTracker perTime({.friction = 0.9, .frameMs = 10});
  perTime.start(0, 0);
  perTime.track(10, 10);
  perTime.slow(25);
  EXPECT_DOUBLE_EQ(perTime.velocity(), std::pow(0.9, 2.5));
}

}  // namespace
