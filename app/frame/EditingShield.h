#pragma once

#include <functional>
#include <memory>

#include "engine/core/Loop.h"
#include "engine/display/Display.h"
#include "engine/input/TouchDispatcher.h"

namespace mivara {

class App;

// How a screen's shield ends editing.
enum class ShieldKind {
  None,        // no shield
  Inert,       // a shield that never listens and lets every touch through
  OwnHandler,  // the frame's end of editing
  ResetFields  // the screen's own `resetFields`
};

// A full-screen rectangle of alpha 0.01 above everything a screen draws. While armed, a touch on
// it runs its handler and is taken whole: the rest of that touch and the tap it gives reach
// nothing beneath.
class EditingShield {
 public:
  // Over the whole visible area, on top of the view, without a listener.
  EditingShield(App& app, engine::Group& view);

  void arm(std::function<void()> onTouch);
  void disarm();
  bool isArmed() const { return armed_; }
  const std::shared_ptr<engine::RectObject>& rect() const { return rect_; }

 private:
  bool onTouch(const engine::TouchEvent& event);
  // Keeps the rest of the touch that ended editing, and the tap it may give, on the shield.
  void swallowRestOf(int touchId);

  engine::TouchDispatcher& input_;
  engine::Loop& loop_;
  std::shared_ptr<engine::RectObject> rect_;
  std::function<void()> handler_;
  bool armed_ = false;
};

}  // namespace mivara
