/*
 * Moves a page group vertically under a finger and lets it run on after release. A touch passes
 * through onTouch to began, moved and released; meanwhile a per-frame tracker measures the page's
 * speed, which the glide then wears down until it stops or checkRange hands over to a spring-back
 * animation. Each motion is held as a handle, so that starting one can cancel those that would
 * fight it. The page is held weakly and locked before use, since it may be gone by then.
 */
#include "community/FeedScroller.h"

#include <cmath>

namespace mivara {

FeedScroller::FeedScroller(engine::Loop& loop, engine::TouchDispatcher& input,
                           engine::GroupPtr target, double screenHeight, double friction,
                           double edgeDivisor, FeedScrollerHooks hooks)
    : loop_(loop),
      input_(input),
      target_(target),
      screenHeight_(screenHeight),
      friction_(friction),
      edgeDivisor_(edgeDivisor),
      hooks_(std::move(hooks)) {}

// The touch listener and the frame callbacks capture this object, so they must be gone before it
// is.
FeedScroller::~FeedScroller() {
  stop();
  detach();
}

double FeedScroller::rangeBottom() const {
  auto group = target_.lock();
  // A screen of 480 with a page of 1200 gives -720, the y at which the page's end meets the
  // screen's bottom; a page that fits gives zero or more.
  return screenHeight_ - (group ? group->height() : 0);
}

void FeedScroller::attach() {
  auto group = target_.lock();
  if (!group) return;
  attached_ = true;
  group->setTouchListener([this](const engine::TouchEvent& e) { return onTouch(e); });
}

void FeedScroller::detach() {
  attached_ = false;
  // Only the listener goes; a running glide goes on until stop is called.
  if (auto group = target_.lock()) group->setTouchListener(nullptr);
}

void FeedScroller::stop() {
  tracker_.cancel();
  glide_.cancel();
  springBack_.cancel();
  releaseFocus();
}

void FeedScroller::resetMotion() {
  // Only numbers are cleared, no handle is cancelled; a glide still running finds a speed of zero
  // and ends at its next active frame.
  previousFingerY_ = 0;
  velocity_ = 0;
  trackerTime_ = 0;
  trackerY_ = 0;
}

void FeedScroller::releaseFocus() {
  if (!focus_) return;
  // Focus is given back only if this page still holds it for that touch, so another object's focus
  // is left alone.
  if (auto group = target_.lock(); group && input_.focus(touchId_) == group.get())
    input_.setFocus(nullptr, touchId_);
  focus_ = false;
}

bool FeedScroller::onTouch(const engine::TouchEvent& event) {
  switch (event.phase) {
    case engine::TouchPhase::Began:
      // A second finger is ignored during a drag; only the id that began it can move or release
      // the page.
      if (!focus_) began(event);
      break;
    case engine::TouchPhase::Moved:
      if (focus_ && event.id == touchId_) moved(event);
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      if (focus_ && event.id == touchId_) released(event);
      break;
  }
  return true;
}

void FeedScroller::began(const engine::TouchEvent& event) {
  auto group = target_.lock();
  if (!group) return;
  previousFingerY_ = event.y;
  velocity_ = 0;
  // The feeds take a new touch at once, also while the page springs back.
  springBack_.cancel();
  glide_.cancel();
  // The tracker starts from the touch's own time and the page's place, so its first reading is
  // a real one.
  tracker_.cancel();
  trackerTime_ = event.time;
  trackerY_ = group->y();
  tracker_ = loop_.onFrame([this](const engine::FrameEvent& f) { track(f); });
  input_.setFocus(group.get(), event.id);
  focus_ = true;
  touchId_ = event.id;
}

void FeedScroller::moved(const engine::TouchEvent& event) {
  auto group = target_.lock();
  if (!group) return;
  const double bottom = rangeBottom();
  const double delta = event.y - previousFingerY_;
  previousFingerY_ = event.y;
  double y = group->y();
  // Past an edge the page follows more slowly: with a divisor of 2, a finger move of 10 shifts it
  // by 5. The place before the move decides, so the step that crosses the edge still counts in
  // full.
  y += (y > 0 || y < bottom) ? delta / edgeDivisor_ : delta;
  group->setY(y);
}

void FeedScroller::released(const engine::TouchEvent& event) {
  // The tracker ends but velocity_ keeps its last reading, which the glide starts from.
  tracker_.cancel();
  releaseFocus();
  if (hooks_.onRelease) hooks_.onRelease();
  // Seeded with the release time, so the first glide frame covers just the time since the finger
  // lifted.
  lastFrameTime_ = event.time;
  glide_.cancel();
  glide_ = loop_.onFrame([this](const engine::FrameEvent& f) { glideFrame(f); });
}

void FeedScroller::track(const engine::FrameEvent& frame) {
  auto group = target_.lock();
  if (!group || !active()) return;
  const double dt = frame.time - trackerTime_;
  // A frame without elapsed time says nothing about speed.
  if (dt <= 0) return;
  trackerTime_ = frame.time;
  velocity_ = (group->y() - trackerY_) / dt;
  trackerY_ = group->y();
}

void FeedScroller::glideFrame(const engine::FrameEvent& frame) {
  auto group = target_.lock();
  if (!group) {
    glide_.cancel();
    return;
  }
  if (!active()) return;
  const double dt = frame.time - lastFrameTime_;
  lastFrameTime_ = frame.time;
  // Judged before friction is applied, so the last frame moves at zero speed but still rounds y
  // and checks the range. Friction works per frame: at 0.8, a speed of 1 drops below the limit
  // after 21 frames.
  const bool lastFrame = std::abs(velocity_) < kStopVelocity;
  if (lastFrame) velocity_ = 0;
  velocity_ *= friction_;
  // The page always comes to rest on a whole unit.
  const double y = std::floor(group->y() + velocity_ * dt);
  group->setY(y);
  if (hooks_.onGlideMove) hooks_.onGlideMove(y);
  if (lastFrame) glide_.cancel();
  checkRange(y);
}

void FeedScroller::checkRange(double y) {
  if (hooks_.hasPages && !hooks_.hasPages()) return;
  if (y > 0) {
    springBackTo(0);
    return;
  }
  const double bottom = rangeBottom();
  if (y >= bottom) return;
  // A page no taller than the screen that was pushed up goes back to its resting place.
  if (bottom >= 0) {
    if (y < 0) springBackTo(0);
    return;
  }
  // The glide ends here; the feed may ask for its next page before the page settles.
  glide_.cancel();
  velocity_ = 0;
  springBackTo(hooks_.bottomTarget ? hooks_.bottomTarget(bottom) : bottom);
}

void FeedScroller::springBackTo(double target) {
  auto group = target_.lock();
  if (!group) return;
  // The glide must end before the animation starts, or both would set y.
  velocity_ = 0;
  glide_.cancel();
  springBack_.cancel();
  springBack_ = loop_.animations().to(group, {.y = target}, kSpringBackMs,
                                      {.easing = engine::Easing::OutQuad});
}

}  // namespace mivara
