#pragma once

// The headless backend: virtual time, injected touches, rendering only on demand.
// Supports: frames at the configured rate, timers at their exact due times, "run until the
// network is idle", touches and drags in content units, screenshots.
// Lacks: a window; sound is simulated by the headless audio player.

#include <functional>
#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/ClockStepper.h"
#include "engine/display/TouchEvent.h"

namespace engine {

class HeadlessHost {
 public:
  HeadlessHost(Engine& engine, VirtualClock& clock);

  Engine& engine() { return engine_; }
  VirtualClock& clock() { return clock_; }

  // Moves virtual time on: timers fire at their due time, frames at the frame period.
  void advance(double ms);
  // Pumps the network (and other sources) in real time until nothing is outstanding, without
  // moving virtual time. False when it gave up after maxWaitMs of real time.
  bool idle(double maxWaitMs = 120000);

  void touch(TouchPhase phase, double x, double y, int id = 0);
  // A touch that begins and ends at one point.
  void tap(double x, double y);
  // Began at the first point, a move every frame along the straight line, ended at the last.
  void drag(double x1, double y1, double x2, double y2, double ms, int id = 0);

  bool screenshot(const std::string& path);

 private:
  Engine& engine_;
  VirtualClock& clock_;
  ClockStepper stepper_;
  std::map<int, Point> starts_;
};

}  // namespace engine
