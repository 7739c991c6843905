#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Directories.h"
#include "engine/display/Group.h"
#include "engine/display/ImageObject.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

class ImageButton;

using ButtonListener = std::function<void(ImageButton& button, const TouchEvent& event)>;

struct ImageButtonSpec {
  std::string defaultImage;
  std::string pressedImage;  // "" or a missing file: the default image stays while pressed
  Dir dir = Dir::Resource;
  double x = 0, y = 0;  // top-left
  double width = 0, height = 0;
  int id = 0;
  ButtonListener onPress;    // when a touch begins on it
  ButtonListener onRelease;  // when that touch ends on it
};

// A button of two pictures in the scene graph. A touch that begins on it stays with it (touch
// focus) and is always taken; the pressed picture shows while the finger is on the button, and
// onRelease runs only when the touch ends there.
class ImageButton : public Group {
 public:
  ImageButton(Display& display, TouchDispatcher& input, ImageButtonSpec props);

  int id() const { return id_; }
  bool isPressed() const { return pressedLook_; }
  void setOnPress(ButtonListener l) { onPress_ = std::move(l); }
  void setOnRelease(ButtonListener l) { onRelease_ = std::move(l); }

 private:
  bool onTouch(const TouchEvent& event);
  bool isInside(const TouchEvent& event) const;
  void showPressed(bool pressed);

  TouchDispatcher& input_;
  int id_;
  double width_, height_;
  std::shared_ptr<ImageObject> default_;
  std::shared_ptr<ImageObject> pressed_;
  bool pressedLook_ = false;
  int touch_ = -1;  // the touch that began on it
  ButtonListener onPress_;
  ButtonListener onRelease_;
};

}  // namespace engine
