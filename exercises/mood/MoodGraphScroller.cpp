#include "exercises/mood/MoodGraphScroller.h"

#include <cmath>

namespace mivara {

MoodGraphScroller::MoodGraphScroller(engine::Loop& loop, engine::TouchDispatcher& input,
                                     engine::GroupPtr strip, engine::ObjectPtr surface)
    : loop_(loop), input_(input), strip_(strip), surface_(surface) {}

MoodGraphScroller::~MoodGraphScroller() {
  stop();
}

double MoodGraphScroller::offset() const {
  auto strip = strip_.lock();
  return strip ? strip->x() : 0;
}

void MoodGraphScroller::stop() {
  tracker_.cancel();
  glide_.cancel();
  springBack_.cancel();
  releaseFocus();
}

void MoodGraphScroller::releaseFocus() {
  if (touchId_ < 0) return;
  if (auto surface = surface_.lock(); surface && input_.focus(touchId_) == surface.get())
    input_.setFocus(nullptr, touchId_);
  touchId_ = -1;
}

void MoodGraphScroller::onTouch(const engine::TouchEvent& event) {
  switch (event.phase) {
    case engine::TouchPhase::Began:
      if (touchId_ < 0) began(event);
      break;
    case engine::TouchPhase::Moved:
      if (event.id == touchId_) moved(event);
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      if (event.id == touchId_) released(event);
      break;
  }
}

void MoodGraphScroller::began(const engine::TouchEvent& event) {
  auto surface = surface_.lock();
  if (!surface || !strip_.lock()) return;
  fingerX_ = event.x;
  velocity_ = 0;
  springBack_.cancel();
  glide_.cancel();
  // The tracker starts from the touch's own time and the strip's place, so its first reading
  // is a real one.
  tracker_.cancel();
  trackerTime_ = event.time;
  trackerX_ = offset();
  tracker_ = loop_.onFrame([this](const engine::FrameEvent& f) { trackVelocitygrafiekitems(f); });
  input_.setFocus(surface.get(), event.id);
  touchId_ = event.id;
}

void MoodGraphScroller::moved(const engine::TouchEvent& event) {
  auto strip = strip_.lock();
  if (!strip) return;
  const double movement = event.x - fingerX_;
  fingerX_ = event.x;
  const double x = strip->x();
  const bool inRange = x >= 0 && x <= rangeEnd();
  strip->setX(x + (inRange ? movement : movement / kEdgeDivisor));
}

void MoodGraphScroller::released(const engine::TouchEvent& event) {
  tracker_.cancel();
  releaseFocus();
  glideTime_ = event.time;
  glide_.cancel();
  glide_ = loop_.onFrame([this](const engine::FrameEvent& f) { glideFrame(f); });
}

void MoodGraphScroller::trackVelocitygrafiekitems(const engine::FrameEvent& frame) {
  const double dt = frame.time - trackerTime_;
  // A frame without elapsed time says nothing about speed.
  if (dt <= 0) return;
  trackerTime_ = frame.time;
  velocity_ = (offset() - trackerX_) / dt;
  trackerX_ = offset();
}

void MoodGraphScroller::glideFrame(const engine::FrameEvent& frame) {
  auto strip = strip_.lock();
  if (!strip) {
    glide_.cancel();
    return;
  }
  const double dt = frame.time - glideTime_;
  glideTime_ = frame.time;
  if (std::abs(velocity_) < kStopVelocity) {
    velocity_ = 0;
    glide_.cancel();
  }
  velocity_ *= kFriction;
  const double x = std::floor(strip->x() + velocity_ * dt);
  strip->setX(x);
  if (stripWidth_ < kWindow || x < 0) {
    springBackTo(0);
  } else if (x > rangeEnd()) {
    springBackTo(rangeEnd() + kRoomAtTheEnd);
  }
}

void MoodGraphScroller::springBackTo(double target) {
  auto strip = strip_.lock();
  if (!strip) return;
  glide_.cancel();
  velocity_ = 0;
  springBack_.cancel();
  springBack_ = loop_.animations().to(strip, {.x = target}, kSpringBackMs,
                                      {.easing = engine::Easing::OutQuad});
}

}  // namespace mivara
