/*
 * Moves a group vertically with the finger and brings it to rest inside its range. A touch starts
 * a frame job that feeds positions to the glide tracker; release swaps that job for the glide,
 * which moves the group with the measured velocity and checks the range by mode on each active
 * frame. Past an end, the glide gives way to an animation back. No touch arrives until attach is
 * called, and the group is held weakly, so it may vanish at any time.
 */
#include "app/frame/TouchScroller.h"

namespace mivara {

TouchScroller::TouchScroller(engine::Loop& loop, engine::TouchDispatcher& input,
                             engine::GroupPtr target, double visibleBottom, ScrollerParams params,
                             ScrollerHooks hooks)
    : loop_(loop),
      input_(input),
      target_(target),
      visibleBottom_(visibleBottom),
      params_(params),
      hooks_(std::move(hooks)),
      glide_({.friction = params.friction, .stopVelocity = kStopVelocity}) {}

// The frame jobs and the reattach timer capture this, so they are cancelled here. stop leaves the
// timer alone, hence the separate cancel, which comes before detach so that the handler cannot be
// put back.
TouchScroller::~TouchScroller() {
  stop();
  reattach_.cancel();
  detach();
}

// With the visible bottom at 480, a group 800 high gives -320 and one 300 high gives 180, which
// lies below a top of 0.
double TouchScroller::rangeBottom() const {
  if (hooks_.rangeBottom) return hooks_.rangeBottom();
  auto group = target_.lock();
  return visibleBottom_ - (group ? group->height() : 0);
}

void TouchScroller::attach() {
  auto group = target_.lock();
  if (!group) return;
  attached_ = true;
  // The listener lives in the group; the destructor takes it away again.
  group->setTouchListener([this](const engine::TouchEvent& e) { return onTouch(e); });
}

void TouchScroller::detach() {
  attached_ = false;
  if (auto group = target_.lock()) group->setTouchListener(nullptr);
}

void TouchScroller::stop() {
  stopTracker();
  stopGlide();
  cancelSpringBack();
  releaseFocus();
}

void TouchScroller::resetMotion() {
  previousFingerY_ = 0;
  delta_ = 0;
  glide_.reset();
}

void TouchScroller::releaseFocus() {
  if (!focus_) return;
  // The focus is cleared only if this group still holds it, so an object that has since taken over
  // the touch keeps it.
  if (auto group = target_.lock(); group && input_.focus(touchId_) == group.get())
    input_.setFocus(nullptr, touchId_);
  focus_ = false;
}

bool TouchScroller::onTouch(const engine::TouchEvent& event) {
  switch (event.phase) {
    case engine::TouchPhase::Began:
      // A second finger while one drags is not a drag of its own.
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

void TouchScroller::began(const engine::TouchEvent& event) {
  auto group = target_.lock();
  if (!group) return;
  if (params_.menuClosingTouch && hooks_.hideMenu) hooks_.hideMenu();
  previousFingerY_ = event.y;
  delta_ = 0;
  cancelSpringBack();
  stopGlide();
  // The tracker starts from the touch's own time and the page's place, so its first reading
  // is a real one.
  stopTracker();
  glide_.start(event.time, group->y());
  tracker_ = loop_.onFrame([this](const engine::FrameEvent& f) { trackVelocityscreenHolder(f); });
  input_.setFocus(group.get(), event.id);
  focus_ = true;
  touchId_ = event.id;
}

void TouchScroller::moved(const engine::TouchEvent& event) {
  auto group = target_.lock();
  if (!group) return;
  const double bottom = rangeBottom();
  delta_ = event.y - previousFingerY_;
  previousFingerY_ = event.y;
  double y = group->y();
  // The place before the move decides: with divisor 2 and top 0, a finger step of 8 takes y from
  // 10 to 14, but from -2 to 6, as the step that crosses the edge counts in full.
  y += (y > rangeTop() || y < bottom) ? delta_ / params_.edgeDivisor : delta_;
  group->setY(y);
  if (fieldsFollowDrag() && hooks_.placeFields) hooks_.placeFields(y);
}

void TouchScroller::released(const engine::TouchEvent& event) {
  stopTracker();
  releaseFocus();
  if (feed_) feed_->released();
  lastFrameTime_ = event.time;
  stopGlide();
  // Started after every drag, even a motionless one, because the range check runs inside the
  // glide's frames and a page dropped past an end has to be brought back.
  glideFrames_ = loop_.onFrame([this](const engine::FrameEvent& f) { glideFrame(f); });
}

void TouchScroller::trackVelocityscreenHolder(const engine::FrameEvent& frame) {
  auto group = target_.lock();
  if (!group || !active()) return;
  glide_.track(frame.time, group->y());
}

void TouchScroller::glideFrame(const engine::FrameEvent& frame) {
  auto group = target_.lock();
  if (!group) {
    stopGlide();
    return;
  }
  if (!active()) return;
  const double dt = frame.time - lastFrameTime_;
  lastFrameTime_ = frame.time;
  // The page always comes to rest on a whole unit.
  const auto [y, lastFrame] = glide_.stepToWholeUnit(group->y(), dt);
  group->setY(y);
  if (fieldsFollowGlide() && hooks_.placeFields) hooks_.placeFields(y);
  if (feed_) feed_->glidedTo(y);
  // Ending the glide does not skip the check below, so the last frame can still start a
  // spring-back.
  if (lastFrame) stopGlide();

  switch (params_.mode) {
    case ScrollerMode::Page:
      keepPageInRange(y);
      break;
    case ScrollerMode::Feed:
      keepFeedInRange(y);
      break;
    case ScrollerMode::Column:
      keepColumnInRange(y);
      break;
  }
}

// With top 0 and bottom -320, a page at -350 returns to -320. A short page with bottom 180 is
// below its bottom even at 0, so it is sent to 0.
void TouchScroller::keepPageInRange(double y) {
  const double bottom = rangeBottom();
  if (y > rangeTop()) {
    springBackTo(rangeTop(), kFieldsSpringTopMs);
  } else if (y < bottom && bottom < rangeTop()) {
    springBackTo(bottom, kFieldsSpringBottomMs);
  } else if (y < bottom) {
    // A page no taller than the visible area belongs at its top.
    springBackTo(rangeTop(), kFieldsSpringBottomMs);
  }
}

void TouchScroller::keepFeedInRange(double y) {
  if (feed_ && !feed_->hasRange()) return;
  const double bottom = rangeBottom();
  if (y > rangeTop()) {
    springBackTo(rangeTop(), kFieldsSpringTopMs);
  } else if (y < bottom && bottom < rangeTop()) {
    // The glide ends before the target is asked for: the feed may load more beneath.
    stopGlide();
    glide_.stop();
    // The glide is already cancelled, so the feed is asked once per overshoot and not on each
    // frame.
    springBackTo(feed_ ? feed_->bottomReached(bottom) : bottom, kFieldsSpringBottomMs);
  } else if (y < bottom && y < rangeTop()) {
    springBackTo(rangeTop(), kFieldsSpringBottomMs);
  }
}

void TouchScroller::keepColumnInRange(double y) {
  const double bottom = rangeBottom();
  if (y > rangeTop()) {
    springBackTo(rangeTop(), kFieldsSpringTopMs);
  } else if (y < bottom) {
    springBackTo(bottom, kFieldsSpringBottomMs);
  }
}

void TouchScroller::springBackTo(double target, double fieldsMs) {
  auto group = target_.lock();
  if (!group) return;
  if (locksDuringSpringBack()) detach();
  glide_.stop();
  // The glide must end before the animation starts, or both would set the group's y.
  stopGlide();
  cancelSpringBack();
  springBack_ = loop_.animations().to(group, {.y = target}, kSpringBackMs,
                                      {.easing = engine::Easing::OutQuad});
  if (fieldsFollowGlide() && hooks_.animateFields)
    fieldSprings_ = hooks_.animateFields(target, fieldsMs);
  if (locksDuringSpringBack()) {
    // A timer left from an earlier spring-back would give the drag back before this one has
    // finished.
    reattach_.cancel();
    auto give = [this] { attach(); };
    // Not in the screen's stash: a tab choice that cancels the stash must not leave the page
    // without its drag. The scroller ends with its screen and cancels it then.
    reattach_ = loop_.after(kSpringBackMs, give);
  }
}

void TouchScroller::stopGlide() {
  glideFrames_.cancel();
}

void TouchScroller::stopTracker() {
  tracker_.cancel();
}

void TouchScroller::cancelSpringBack() {
  springBack_.cancel();
  for (auto& h : fieldSprings_) h.cancel();
  fieldSprings_.clear();
}

}  // namespace mivara
