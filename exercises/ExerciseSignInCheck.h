#pragma once

#include <functional>

namespace mivara {

class App;

// How an exercise screen answers a user who is no longer signed in: a session check on resume
// that was refused while the screen was shown leaves it standing. The action is answered at
// once with "Inloggen" and sends nothing.
class ExerciseSignInCheck {
 public:
  static constexpr const char* kTitle = "Inloggen";
  static constexpr const char* kMessage =
      "Voordat je de oefeningen kunt doen moet je eerst inloggen";

  static bool isSignedIn(const App& app);
  // True when signed in. Otherwise shows the alert and returns false; onClose runs when the
  // alert has been closed (where a screen then hides the keyboard).
  static bool passes(App& app, std::function<void()> onClose = {});
};

}  // namespace mivara
