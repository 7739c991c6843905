#pragma once

#include <functional>

#include "engine/display/Display.h"

namespace mivara {

class App;

// What the feeds show at the bottom of the screen while nobody is signed in: a bar of 57 with
// "Je bent nog niet ingelogd..." and the button "aanmelden", whose tap runs onSignIn.
class SignedOutFooter {
 public:
  static constexpr double kHeight = 57;

  // Made in the view on top; the screen puts it where it belongs in the layering.
  SignedOutFooter(App& app, engine::Group& view, std::function<void()> onSignIn);

  const engine::GroupPtr& group() const { return group_; }

 private:
  engine::GroupPtr group_;
};

}  // namespace mivara
