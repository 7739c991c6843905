/*
 * Turns timed positions into a weighted velocity and slows it by friction, with the last reading
 * as the base for the next one.
 */
#include "engine/input/GlideTracker.h"

#include <cmath>

namespace engine {

void GlideTracker::start(double time, double position) {
  moveReadingTo(time, position);
  velocity_ = 0;
}

bool GlideTracker::track(double time, double position) {
  const double dt = time - lastTime_;
  if (dt <= 0) return false;
  // With weights 0.8 and 0.2, 10 units in 5 ms after a velocity of 1 give 0.8 * 2 + 0.2 * 1 = 1.8.
  velocity_ =
      params_.readingWeight * (position - lastPosition_) / dt + params_.previousWeight * velocity_;
  moveReadingTo(time, position);
  return true;
}

void GlideTracker::moveReadingTo(double time, double position) {
  lastTime_ = time;
  lastPosition_ = position;
}

void GlideTracker::reset() {
  start(0, 0);
}

bool GlideTracker::isSlow() const {
  return std::abs(velocity_) < params_.stopVelocity;
}

void GlideTracker::slow(double elapsedMs) {
  velocity_ *= params_.frameMs > 0 ? std::pow(params_.friction, elapsedMs / params_.frameMs)
                                   : params_.friction;
}

GlideTracker::Step GlideTracker::stepToWholeUnit(double position, double elapsedMs) {
  // Asked before slowing, so a step that only now falls below the stop velocity still moves.
  const bool last = isSlow();
  if (last) stop();
  slow(elapsedMs);
  return {std::floor(position + travel(elapsedMs)), last};
}

}  // namespace engine
