#pragma once

#include <functional>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/display/TouchEvent.h"

namespace engine {

class Display;

// A press on the targets of a modal layer (alert buttons, chooser cells): a target acts only when
// a touch begins and ends on it, it looks pressed while the finger is on it, and the tap of that
// touch is swallowed, so it cannot reach what lies beneath once the layer closes.
class ModalPress {
 public:
  static constexpr int kNothing = -1;
  // The target under a point, or kNothing.
  using TargetAt = std::function<int(Point)>;

  explicit ModalPress(Display& display) : display_(display) {}

  // Takes a touch of the shown layer; returns the target it chose when it ended on the target it
  // began on.
  std::optional<int> touch(const TouchEvent& event, const TargetAt& targetAt);
  // Whether the layer takes a tap: the one its choosing touch gives, and every tap while shown.
  bool takesTap(bool shown);
  // The target to draw pressed, or kNothing.
  int shownPressed() const { return inside_ ? pressed_ : kNothing; }
  void reset();

 private:
  Display& display_;
  int touchId_ = -1;
  int pressed_ = kNothing;
  bool inside_ = false;
  bool strayed_ = false;
  Point start_;
  bool swallowTap_ = false;
};

}  // namespace engine
