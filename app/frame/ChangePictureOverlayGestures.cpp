/*
 * Turns touches on the picture into drags, pinches and double-tap zooms. onTouch counts the
 * fingers and hands each event to began, moved or ended, which share down_, the last known touch
 * of each finger, and offset_, the distance from the picture's centre to the finger or midpoint
 * that leads it. Drags and pinches place the picture through moveTo, which clamps it to the frame;
 * a double tap animates it through the stash. release clears the tracking when the last finger
 * lifts, but leaves a pending tap for the second one to complete.
 */
#include "app/frame/ChangePictureOverlayGestures.h"

#include <cmath>
#include <utility>

#include "app/frame/SceneStash.h"
#include "engine/core/Easing.h"

namespace mivara {

namespace {

double distance(const engine::TouchEvent& a, const engine::TouchEvent& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

engine::Point midpoint(const engine::TouchEvent& a, const engine::TouchEvent& b) {
  return {std::floor((a.x + b.x) / 2), std::floor((a.y + b.y) / 2)};
}

}  // namespace

ChangePictureOverlayGestures::ChangePictureOverlayGestures(
    engine::TouchDispatcher& input, SceneStash& stash, std::shared_ptr<engine::ImageObject> picture,
    const ChangePictureOverlayFrame& frame, double minimumScale)
    : input_(input),
      stash_(stash),
      picture_(std::move(picture)),
      frame_(frame),
      minimumScale_(minimumScale) {}

engine::Point ChangePictureOverlayGestures::centre() const {
  return {picture_->x(), picture_->y()};
}

double ChangePictureOverlayGestures::scale() const {
  return picture_->xScale();
}

void ChangePictureOverlayGestures::moveTo(engine::Point c) {
  const engine::Point clamped = frame_.clamp(c, picture_->width(), picture_->height(), scale());
  picture_->setPosition(clamped.x, clamped.y);
}

const engine::TouchEvent* ChangePictureOverlayGestures::otherTouch(int id) const {
  for (const auto& [otherId, event] : down_) {
    if (otherId != id) return &event;
  }
  return nullptr;
}

bool ChangePictureOverlayGestures::onTouch(const engine::TouchEvent& event) {
  if (!scaleAtFirstTouch_) scaleAtFirstTouch_ = scale();
  // Fingers down including this one, whether or not it is recorded yet: a second finger gives 1 +
  // 1 - 0 = 2 when it lands and 1 + 2 - 1 = 2 when it moves.
  const std::size_t count = 1 + down_.size() - (down_.count(event.id) ? 1 : 0);
  switch (event.phase) {
    case engine::TouchPhase::Began:
      began(event, count);
      break;
    case engine::TouchPhase::Moved:
      moved(event, count);
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      ended(event);
      break;
  }
  return true;
}

void ChangePictureOverlayGestures::began(const engine::TouchEvent& event, std::size_t count) {
  // Every finger stays with the picture until it lifts, wherever it goes.
  input_.setFocus(picture_.get(), event.id);
  if (!first_) {
    // Keeps the grabbed point under the finger: grabbed at x 120 with the centre at 100, the
    // offset is 20, so a move to 130 asks for centre 110.
    const engine::Point c = centre();
    offset_ = {event.x - c.x, event.y - c.y};
    down_.clear();
    first_ = event;
  } else if (!pinching_ && count >= 2) {
    if (const engine::TouchEvent* other = otherTouch(event.id)) {
      const double d = distance(event, *other);
      // Two fingers on one spot start no pinch, since moved divides by this distance.
      if (d > 0) {
        const engine::Point mid = midpoint(event, *other);
        const engine::Point c = centre();
        pinching_ = true;
        pinchDistance_ = d;
        pinchStartScale_ = scale();
        offset_ = {mid.x - c.x, mid.y - c.y};
      }
    }
  }
  down_[event.id] = event;
}

void ChangePictureOverlayGestures::moved(const engine::TouchEvent& event, std::size_t count) {
  if (pinching_ && count == 2) {
    if (const engine::TouchEvent* other = otherTouch(event.id)) {
      // Measured against the start of the pinch, not the last move, so errors do not add up. From
      // distance 100 to 150 the ratio is 1.5: a start scale of 0.8 becomes 1.2 and an offset of 20
      // becomes 30.
      const double ratio = distance(event, *other) / pinchDistance_;
      const engine::Point mid = midpoint(event, *other);
      // A pinch down to the minimum or below leaves the scale, but the picture still follows
      // the fingers.
      if (pinchStartScale_ * ratio > minimumScale_) {
        picture_->setScale(pinchStartScale_ * ratio, pinchStartScale_ * ratio);
      }
      // Comes after setScale, because moveTo clamps with the picture's current scale.
      moveTo({mid.x - offset_.x * ratio, mid.y - offset_.y * ratio});
    }
  } else if (!pinching_ && first_ && event.id == first_->id) {
    moveTo({event.x - offset_.x, event.y - offset_.y});
  }
  if (first_ && event.id == first_->id) first_ = event;
  down_[event.id] = event;
}

void ChangePictureOverlayGestures::ended(const engine::TouchEvent& event) {
  if (auto last = down_.find(event.id); last != down_.end()) {
    const bool quick = event.time - last->second.time < kTapMaxMs;
    const bool still =
        std::abs(event.x - event.xStart) < kTapSlop && std::abs(event.y - event.yStart) < kTapSlop;
    // Must come before the finger is dropped below, as tapped reads offset_, which is measured
    // anew when one finger remains.
    if (quick && still) tapped(event);
  }
  down_.erase(event.id);
  if (down_.size() == 1) {
    pinching_ = false;
    first_ = down_.begin()->second;
    // The remaining finger takes over as a drag; without a new offset the picture would jump to
    // it.
    const engine::Point c = centre();
    offset_ = {first_->x - c.x, first_->y - c.y};
  } else if (down_.empty()) {
    release();
  }
}

void ChangePictureOverlayGestures::tapped(const engine::TouchEvent& event) {
  if (!pendingTap_) {
    pendingTap_ = event.time;
    // Started through the stash, whose timers the overlay cancels on leaving, since the callback
    // uses this object.
    pendingTapTimer_ = stash_.after(kDoubleTapMs, [this] { pendingTap_.reset(); });
    return;
  }
  if (event.time - *pendingTap_ >= kDoubleTapMs) return;
  // Left running, the old timer could wipe out the first tap of the next pair.
  pendingTapTimer_.cancel();
  pendingTap_.reset();
  const double now = scale();
  const double back = *scaleAtFirstTouch_;
  // In: twice the scale around the finger. Out: back to the scale of the first touch.
  const double to = now == back ? now * 2 : back;
  // Scales the offset too, so the tapped point stays under the finger: from scale 0.5 to 1 the
  // ratio is 2, and with the finger at 120 and an offset of 20 the centre goes from 100 to 80.
  const double ratio = to / now;
  engine::AnimationTargets end;
  end.xScale = to;
  end.yScale = to;
  end.x = event.x - offset_.x * ratio;
  end.y = event.y - offset_.y * ratio;
  stash_.to(picture_, end, kZoomMs, {.easing = engine::Easing::InOutQuad});
}

void ChangePictureOverlayGestures::release() {
  // After the last lift down_ is already empty; this matters when the overlay is left with fingers
  // still on the picture.
  for (const auto& entry : down_) input_.setFocus(nullptr, entry.first);
  down_.clear();
  first_.reset();
  pinching_ = false;
  pinchDistance_ = 0;
}

}  // namespace mivara
