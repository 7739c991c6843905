/*
 * Exercises the event loop and its timers on a virtual clock, so due times can be compared exactly
 * and no test really waits. Callbacks append to a log or a list of times, and the tests compare
 * the order in which queued work, timers and frame listeners ran. Handles returned by the loop are
 * used to cancel work, also from inside a running callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/ClockStepper.h"
#include "engine/core/Loop.h"

namespace {

using engine::Handle;
using engine::Loop;
using engine::VirtualClock;

// Member order matters: the loop is built on the clock and the stepper on both, so the clock must
// be declared first.
struct LoopFixture : ::testing::Test {
  VirtualClock clock;
  Loop loop{clock, 60};
  engine::ClockStepper stepper{clock, loop};
  std::vector<std::string> log;
  void run(double ms) { stepper.advance(ms); }
};

TEST_F(LoopFixture, TimersFireAtTheirDueTimeInDueThenCreationOrder) {
  const double t0 = clock.now();
  std::vector<double> at;
  loop.after(50, [&] {
    log.push_back("b50");
    at.push_back(clock.now() - t0);
  });
  loop.after(20, [&] {
    log.push_back("a20");
    at.push_back(clock.now() - t0);
  });
  // Due at the same time as b50 but created later, so it must fire after it.
  loop.after(50, [&] {
    log.push_back("c50");
    at.push_back(clock.now() - t0);
  });
  run(100);
  EXPECT_EQ(log, (std::vector<std::string>{"a20", "b50", "c50"}));
  EXPECT_EQ(at, (std::vector<double>{20, 50, 50}));
}

TEST_F(LoopFixture, CancelIsFinalEvenWithinTheSameDispatch) {
  // Declared before the first timer so that its callback can capture it by reference; the handle
  // is filled in only after that timer exists.
  Handle second;
  loop.after(10, [&] {
    log.push_back("first");
    second.cancel();
  });
  second = loop.after(10, [&] { log.push_back("second"); });
  run(20);
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  // Cancelling again, or cancelling a fired timer, does nothing.
  second.cancel();
  EXPECT_FALSE(second.pending());
}

TEST_F(LoopFixture, RepeatingTimerKeepsItsCadenceAndStopsWhenCancelled) {
  const double t0 = clock.now();
  std::vector<double> at;
  Handle h = loop.every(45, [&] { at.push_back(clock.now() - t0); });
  run(140);
  EXPECT_EQ(at, (std::vector<double>{45, 90, 135}));
  h.cancel();
  // The next firing would be due at 180, inside this run from 140 to 240, so a count still at 3
  // shows that the cancel worked.
  run(100);
  EXPECT_EQ(at.size(), 3u);
}

TEST_F(LoopFixture, WorkAddedDuringADispatchWaitsForTheNextOne) {
  loop.after(10, [&] {
    log.push_back("outer");
    // Although due at once, this timer runs after the posted work created below it, because a turn
    // empties the queue before it looks at timers.
    loop.after(0, [&] { log.push_back("inner"); });
    loop.post([&] { log.push_back("posted"); });
  });
  run(10);
  ASSERT_EQ(log, (std::vector<std::string>{"outer", "posted", "inner"}));
}

TEST_F(LoopFixture, TurnOrderIsQueueThenTimersThenFrameListeners) {
  loop.onFrame([&](const engine::FrameEvent&) { log.push_back("frame"); });
  loop.post([&] { log.push_back("completion"); });
  loop.after(0, [&] { log.push_back("timer"); });
  loop.turn(true);
  EXPECT_EQ(log, (std::vector<std::string>{"completion", "timer", "frame"}));
}

TEST_F(LoopFixture, RemovedFrameListenerNeverRunsAgain) {
  Handle second;
  loop.onFrame([&](const engine::FrameEvent&) {
    log.push_back("a");
    second.cancel();
  });
  second = loop.onFrame([&](const engine::FrameEvent&) { log.push_back("b"); });
  loop.turn(true);
  loop.turn(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
}

TEST_F(LoopFixture, ADutyThatFollowsRunsAndAsksForFramesOnlyWhileItsSubjectChanges) {
  // The two values start out different, so the duty has work before anything changes.
  double subject = 0, seen = -1;
  int runs = 0;
  Handle duty = loop.onFrameWhenChanged([&] { return subject != seen; },
                                        [&](const engine::FrameEvent&) {
                                          ++runs;
                                          // Catching up with the subject makes the condition false
                                          // again; without it the duty would run on every frame of
                                          // the 100 ms instead of once.
                                          seen = subject;
                                        });
  EXPECT_TRUE(loop.hasFrameWork());
  run(100);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(loop.hasFrameWork());  // an idle window may sleep
  subject = 5;
  EXPECT_TRUE(loop.hasFrameWork());
  run(100);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(seen, 5);
  duty.cancel();
  // Differs from the 5 last seen, so only the cancel keeps the duty from asking for frames.
  subject = 6;
  EXPECT_FALSE(loop.hasFrameWork());
  run(100);
  EXPECT_EQ(runs, 2);
}

TEST(VirtualClockTest, WallClockRunsWithVirtualTime) {
  VirtualClock clock;
  clock.setUnixSeconds(1000);
  clock.setNow(clock.now() + 2500);
  // 1000 s plus 2500 ms is 1002.5, reported as whole seconds.
  EXPECT_EQ(clock.unixSeconds(), 1002);
  clock.setNow(clock.now() - 5000);  // never goes back
  EXPECT_EQ(clock.unixSeconds(), 1002);
}

}  // namespace
