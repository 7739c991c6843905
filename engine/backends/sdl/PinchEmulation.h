#pragma once

// Where the second finger of a mouse-driven pinch is. A desktop has one pointer, so the second
// finger mirrors the mouse's movement since the press: dragging away from the press point spreads
// the fingers, dragging back brings them together. It starts a fixed offset from the press point
// so the two fingers never begin on the same spot. In window pixels; no windowing dependency, so
// it can be tested on its own.

#include "engine/core/Geometry.h"

namespace engine {

class PinchEmulation {
 public:
  // Where the second finger starts, relative to the press point.
  static constexpr Point kSecondFingerOffset{-60, 0};

  explicit PinchEmulation(Point press) : press_(press) {}

  Point press() const { return press_; }
  // The second finger while the mouse (the first finger) is at `mouse`.
  Point secondFinger(Point mouse) const;

 private:
  Point press_;
};

}  // namespace engine
