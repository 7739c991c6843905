/*
 * Follows one touch from its beginning to its end and reports the target when both lie on the same
 * one. swallowTap_ outlives that touch, so the tap that follows can be taken even after the layer
 * has closed.
 */
#include "engine/ui/ModalPress.h"

#include <cmath>

#include "engine/display/Display.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

// Leaves swallowTap_ alone, as a layer that closes on a choice resets this before the tap arrives.
void ModalPress::reset() {
  touchId_ = -1;
  pressed_ = kNothing;
  inside_ = false;
  strayed_ = false;
}

std::optional<int> ModalPress::touch(const TouchEvent& event, const TargetAt& targetAt) {
  const Point p{event.x, event.y};
  if (event.phase == TouchPhase::Began) {
    reset();
    swallowTap_ = false;
    pressed_ = targetAt(p);
    if (pressed_ != kNothing) {
      touchId_ = event.id;
      start_ = p;
      inside_ = true;
      display_.markDirty();
    }
    return std::nullopt;
  }
  if (event.id != touchId_) return std::nullopt;
  // Straying on either axis counts for the rest of the touch, even if the finger comes back; the
  // target may still be chosen, but no tap is then awaited.
  if (std::abs(p.x - start_.x) > TouchDispatcher::kTapSlop ||
      std::abs(p.y - start_.y) > TouchDispatcher::kTapSlop)
    strayed_ = true;
  const bool inside = targetAt(p) == pressed_;
  if (event.phase == TouchPhase::Moved) {
    if (inside != inside_) display_.markDirty();
    inside_ = inside;
    return std::nullopt;
  }
  const int target = pressed_;
  const bool wasTap = !strayed_;
  reset();
  display_.markDirty();
  if (event.phase != TouchPhase::Ended || !inside) return std::nullopt;
  swallowTap_ = wasTap;
  return target;
}

bool ModalPress::takesTap(bool shown) {
  if (swallowTap_) {
    swallowTap_ = false;
    return true;
  }
  return shown;
}

}  // namespace engine
