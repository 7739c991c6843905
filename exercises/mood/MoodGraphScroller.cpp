/*
 * Runs the strip through drag, glide and spring-back, each stage cancelling the one before so that
 * a single source moves it. A drag starts the velocity tracker, the release hands its reading to
 * the glide, and a glide frame outside the range starts the spring-back. Strip and surface are
 * held weakly, so each step first checks that they still exist.
 */
#include "exercises/mood/MoodGraphScroller.h"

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
  glideFrames_.cancel();
  springBack_.cancel();
  releaseFocus();
}

void MoodGraphScroller::releaseFocus() {
  if (touchId_ < 0) return;
  // The focus is given up only if the surface still holds it; another object may have taken this
  // touch since.
  if (auto surface = surface_.lock(); surface && input_.focus(touchId_) == surface.get())
    input_.setFocus(nullptr, touchId_);
  touchId_ = -1;
}

void MoodGraphScroller::onTouch(const engine::TouchEvent& event) {
  switch (event.phase) {
    case engine::TouchPhase::Began:
      // A second finger is ignored until the first is released.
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
  springBack_.cancel();
  glideFrames_.cancel();
  // The tracker starts from the touch's own time and the strip's place, so its first reading
  // is a real one.
  tracker_.cancel();
  glide_.start(event.time, offset());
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
  // The place before the move decides, so the step that crosses an edge still counts in full. A
  // strip narrower than the window has a negative rangeEnd() and always moves at half.
  const bool inRange = x >= 0 && x <= rangeEnd();
  strip->setX(x + (inRange ? movement : movement / kEdgeDivisor));
}

void MoodGraphScroller::released(const engine::TouchEvent& event) {
  tracker_.cancel();
  releaseFocus();
  // Counting from the release makes the first glide frame cover the time since then.
  glideTime_ = event.time;
  glideFrames_.cancel();
  glideFrames_ = loop_.onFrame([this](const engine::FrameEvent& f) { glideFrame(f); });
}

void MoodGraphScroller::trackVelocitygrafiekitems(const engine::FrameEvent& frame) {
  // The strip's place is tracked, not the finger's, so the halved movement beyond an edge also
  // halves the speed.
  glide_.track(frame.time, offset());
}

void MoodGraphScroller::glideFrame(const engine::FrameEvent& frame) {
  auto strip = strip_.lock();
  if (!strip) {
    glideFrames_.cancel();
    return;
  }
  const double dt = frame.time - glideTime_;
  glideTime_ = frame.time;
  const auto [x, lastFrame] = glide_.stepToWholeUnit(strip->x(), dt);
  if (lastFrame) glideFrames_.cancel();
  strip->setX(x);
  // The width is tested first: at width 200 the range ends at -75, and a strip resting at 0 would
  // otherwise be sent to -15.
  if (stripWidth_ < kWindow || x < 0) {
    springBackTo(0);
  } else if (x > rangeEnd()) {
    // Twelve bars are 382 wide, so the range ends at 107 and the strip comes to rest at 167.
    springBackTo(rangeEnd() + kRoomAtTheEnd);
  }
}

void MoodGraphScroller::springBackTo(double target) {
  auto strip = strip_.lock();
  if (!strip) return;
  glideFrames_.cancel();
  glide_.stop();
  springBack_.cancel();
  springBack_ = loop_.animations().to(strip, {.x = target}, kSpringBackMs,
                                      {.easing = engine::Easing::OutQuad});
}

}  // namespace mivara
