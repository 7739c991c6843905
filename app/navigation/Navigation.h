#pragma once

#include <string>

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
  // Closes the side menu when it is open; nothing otherwise. Reports the event as handled.
  bool hideMenu();
  // 1 from showMenu opening the side menu until hideMenu closes it.
  int menuFlag() const { return menuFlag_; }

 private:
  App& app_;
  int menuFlag_ = 0;
};

}  // namespace mivara
