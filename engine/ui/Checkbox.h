#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Directories.h"
#include "engine/display/Group.h"
#include "engine/display/SheetImageObject.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

class Checkbox;

using CheckboxListener = std::function<void(Checkbox& box)>;

struct CheckboxSpec {
  std::string sheet;  // two frames side by side
  Dir dir = Dir::Resource;
  int frameWidth = 0, frameHeight = 0;  // in pixels of the plain file
  double x = 0, y = 0;                  // top-left
  double width = 0, height = 0;         // drawn size
  int onFrame = 2;                      // the frame (1 or 2) that shows "on"; the other is "off"
  bool isOn = false;
  CheckboxListener onChange;  // after a toggle by the user, never after setOn
};

// An on/off switch drawn from a two-frame image sheet. A touch that begins on it stays with it
// and is always taken; it toggles when that touch ends on it.
class Checkbox : public Group {
 public:
  Checkbox(Display& display, TouchDispatcher& input, CheckboxSpec props);

  bool isOn() const { return on_; }
  // From code: shows the state and tells nobody.
  void setOn(bool on);
  void setOnChange(CheckboxListener l) { onChange_ = std::move(l); }
  // The sheet frame that shows now.
  int frame() const { return frameFor(on_); }
  // A locked switch keeps its state: its touches are still taken, but none toggles it.
  bool isLocked() const { return locked_; }
  void setLocked(bool on) { locked_ = on; }

 private:
  int frameFor(bool on) const { return on ? onFrame_ : (onFrame_ == 1 ? 2 : 1); }
  bool onTouch(const TouchEvent& event);

  TouchDispatcher& input_;
  double width_, height_;
  int onFrame_;
  bool on_;
  bool locked_ = false;
  int touch_ = -1;  // the touch that began on it
  std::shared_ptr<SheetImageObject> image_;
  CheckboxListener onChange_;
};

}  // namespace engine
