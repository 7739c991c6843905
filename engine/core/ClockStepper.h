#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Loop.h"

namespace engine {

// Runs a loop on virtual time: timers fire at their exact due time, frames at the frame period,
// one turn each, in time order.
class ClockStepper {
 public:
  ClockStepper(VirtualClock& clock, Loop& loop)
      : clock_(clock), loop_(loop), lastFrame_(clock.now()) {}

  void advance(double ms);
  // One turn at the current time without a frame (after input, say).
  void turn() { loop_.turn(false); }

 private:
  VirtualClock& clock_;
  Loop& loop_;
  double lastFrame_;
};

}  // namespace engine
