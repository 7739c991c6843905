#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace mivara {

class App;

// Screen changes behind the login gate, and the slide of the side menu: the layer of screens
// and the registered native fields move 280 units right while the column comes in.
class Navigation {
 public:
  static constexpr double kMenuWidth = 280;
  static constexpr double kDelayMs = 350;
  static constexpr double kSlideMs = 500;
  static constexpr double kMenuSlideMs = 200;

  explicit Navigation(App& app) : app_(app) {}

  // Opens the screen `id`; a user who is not signed in gets "profiel" whatever was asked.
  void menuLoadScene(const std::string& id);
  // The menu button's tap: opens the side menu, or closes it when it is open or opening.
  bool showMenu();
  // Closes the side menu when it is open or stands part-way; nothing when it is closed and at
  // rest. Reports the event as handled.
  bool hideMenu();
  // 1 from showMenu opening the side menu until hideMenu closes it.
  bool menuFlag() const;
  // Puts layer, column and fields where the menu flag says, at once: after the app-wide
  // animations were cancelled in the middle of a slide.
  void settle();

 private:
  // Layer and fields to their places for a layer at x (0 closed, the menu's width open).
  void slideTo(double layerX);

  App& app_;
  engine::Handle layerSlide_;
  std::vector<engine::Handle> fieldSlides_;
};

}  // namespace mivara
