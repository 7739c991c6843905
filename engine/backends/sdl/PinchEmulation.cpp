/*
 * Mirrors the mouse about the press point, then shifts by the fixed offset: press (100, 100) and
 * mouse (130, 110) give (10, 90).
 */
#include "engine/backends/sdl/PinchEmulation.h"

namespace engine {

Point PinchEmulation::secondFinger(Point mouse) const {
  return {press_.x + kSecondFingerOffset.x - (mouse.x - press_.x),
          press_.y + kSecondFingerOffset.y - (mouse.y - press_.y)};
}

}  // namespace engine
