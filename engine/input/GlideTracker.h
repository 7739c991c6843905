#pragma once

namespace engine {

// The constants of one kind of glide.
struct GlideParams {
  // The share of the velocity kept per glide step, or per frameMs of time where that is given.
  double friction = 0.8;
  double frameMs = 0;
  // Units per ms: a glide slower than this is over.
  double stopVelocity = 0.01;
  // A new velocity reading is readingWeight times the measured speed plus previousWeight times
  // the velocity before it (1 and 0: the measured speed alone).
  double readingWeight = 1;
  double previousWeight = 0;
};

// The velocity of something dragged along one axis and let go, and how it slows while it glides
// on: read from its positions over time, slowed by friction step by step, and stopped below the
// stop velocity. Its owner moves the object and ends the glide.
class GlideTracker {
 public:
  // Where a glide step of whole units takes the position, and whether it was the last step.
  struct Step {
    double position = 0;
    bool last = false;
  };

  explicit GlideTracker(GlideParams params) : params_(params) {}

  // Reads from this position and time on, with no velocity yet.
  void start(double time, double position);
  // A reading: the velocity since the last one. A reading without elapsed time says nothing
  // about speed and is left out (false).
  bool track(double time, double position);
  // The next reading is measured from here; the velocity stays.
  void moveReadingTo(double time, double position);
  // Forgets the readings and the velocity.
  void reset();

  double velocity() const { return velocity_; }
  void stop() { velocity_ = 0; }
  double lastTime() const { return lastTime_; }
  bool isSlow() const;
  // Friction over one glide step of elapsedMs.
  void slow(double elapsedMs);
  // How far the glide goes in elapsedMs at its velocity.
  double travel(double elapsedMs) const { return velocity_ * elapsedMs; }
  // One step of a glide that rests on whole units: a glide already slower than the stop velocity
  // makes its last step in place; any other is slowed first and then moves on.
  Step stepToWholeUnit(double position, double elapsedMs);

 private:
  GlideParams params_;
  double lastTime_ = 0;
  double lastPosition_ = 0;
  double velocity_ = 0;
};

}  // namespace engine
