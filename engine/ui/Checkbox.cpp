/*
 * Turns a touch into a toggle of a two-frame image. The id kept in touch_ ties the end of a touch
 * to its beginning, and setOn changes both the state and the frame before the listener hears of
 * it.
 */
#include "engine/ui/Checkbox.h"

#include "engine/display/Display.h"

namespace engine {

// An onFrame other than 1 counts as 2, so a value of 0 shows frame 2 for on and frame 1 for off.
Checkbox::Checkbox(Display& display, TouchDispatcher& input, CheckboxSpec props)
    : Group(display),
      input_(input),
      width_(props.width),
      height_(props.height),
      onFrame_(props.onFrame == 1 ? 1 : 2),
      on_(props.isOn),
      onChange_(std::move(props.onChange)) {
  setPosition(props.x, props.y);
  auto sheet =
      display.newImageSheet(props.sheet, props.dir, props.frameWidth, props.frameHeight, 2);
  image_ = display.newSheetImage(*this, sheet, frameFor(on_), 0, 0, width_, height_);
  setTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

void Checkbox::setOn(bool on) {
  if (isRemoved()) return;
  on_ = on;
  if (image_) image_->setFrame(frameFor(on_));
}

bool Checkbox::onTouch(const TouchEvent& event) {
  ObjectPtr keep = shared_from_this();
  if (event.phase == TouchPhase::Began) {
    touch_ = event.id;
    input_.setFocus(this, event.id);
    return true;
  }
  // Only the touch that began here toggles; the end of one that began elsewhere is just taken.
  if (event.id != touch_) return true;
  if (event.phase == TouchPhase::Cancelled) touch_ = -1;
  if (event.phase != TouchPhase::Ended) return true;
  touch_ = -1;
  // The edges count as inside: with a width of 40, x = 40 still toggles and 40.5 does not.
  const Point p = contentToLocal(Point{event.x, event.y});
  if (locked_ || p.x < 0 || p.y < 0 || p.x > width_ || p.y > height_) return true;
  setOn(!on_);
  // Runs a copy, so the listener may call setOnChange while it is running.
  if (auto l = onChange_) l(*this);
  return true;
}

}  // namespace engine
