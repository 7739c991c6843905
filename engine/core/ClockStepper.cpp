/*
 * Moves the clock to each due frame or timer in turn and runs the loop there, so nothing within
 * the span is skipped.
 */
#include "engine/core/ClockStepper.h"

#include <algorithm>

namespace engine {

void ClockStepper::advance(double ms) {
  const double end = clock_.now() + std::max(0.0, ms);
  for (;;) {
    const double nextFrame = lastFrame_ + loop_.framePeriod();
    double next = nextFrame;
    // An overdue timer runs at the present time, not in the past.
    if (auto due = loop_.nextTimerDue(); due && *due < next) next = std::max(*due, clock_.now());
    if (next > end + 1e-9) break;
    clock_.setNow(next);
    const bool isFrame = next >= nextFrame - 1e-9;
    loop_.turn(isFrame);
    if (isFrame) lastFrame_ = next;
  }
  // Covers the remainder after the last stop; lastFrame_ stays put, so the frame cadence carries
  // over to the next call.
  clock_.setNow(end);
  loop_.turn(false);
}

}  // namespace engine
