#include "engine/ui/ImageButton.h"

#include "engine/display/Display.h"

namespace engine {

ImageButton::ImageButton(Display& display, TouchDispatcher& input, ImageButtonSpec props)
    : Group(display),
      input_(input),
      id_(props.id),
      width_(props.width),
      height_(props.height),
      onPress_(std::move(props.onPress)),
      onRelease_(std::move(props.onRelease)) {
  setPosition(props.x, props.y);
  default_ = display.newImage(*this, props.defaultImage, props.dir, 0, 0, width_, height_);
  if (!props.pressedImage.empty())
    pressed_ = display.newImage(*this, props.pressedImage, props.dir, 0, 0, width_, height_);
  if (pressed_) pressed_->setVisible(false);
  // The listener lives in this object, so it never outlasts it.
  setTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

bool ImageButton::isInside(const TouchEvent& event) const {
  const Point p = contentToLocal(Point{event.x, event.y});
  return p.x >= 0 && p.y >= 0 && p.x <= width_ && p.y <= height_;
}

void ImageButton::showPressed(bool pressed) {
  if (pressed == pressedLook_) return;
  pressedLook_ = pressed;
  if (!pressed_) return;
  pressed_->setVisible(pressed);
  if (default_) default_->setVisible(!pressed);
}

bool ImageButton::onTouch(const TouchEvent& event) {
  // Listeners may remove the button; it stays alive until this returns.
  ObjectPtr keep = shared_from_this();
  // Only the touch that began here acts; the end of one that began elsewhere is just taken.
  if (event.phase != TouchPhase::Began && event.id != touch_) return true;
  switch (event.phase) {
    case TouchPhase::Began:
      touch_ = event.id;
      input_.setFocus(this, event.id);
      showPressed(true);
      if (auto l = onPress_) l(*this, event);
      break;
    case TouchPhase::Moved:
      showPressed(isInside(event));
      break;
    case TouchPhase::Ended: {
      touch_ = -1;
      const bool inside = isInside(event);
      showPressed(false);
      if (inside)
        if (auto l = onRelease_) l(*this, event);
      break;
    }
    case TouchPhase::Cancelled:
      touch_ = -1;
      showPressed(false);
      break;
  }
  return true;
}

}  // namespace engine
