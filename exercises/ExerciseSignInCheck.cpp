/*
 * Reads the profile's sign-in state afresh on every call and keeps none itself; an empty onClose
 * is skipped when the alert closes.
 */
#include "exercises/ExerciseSignInCheck.h"

#include "app/App.h"

namespace mivara {

bool ExerciseSignInCheck::isSignedIn(const App& app) {
  return app.profiel().signedIn();
}

bool ExerciseSignInCheck::passes(App& app, std::function<void()> onClose) {
  if (isSignedIn(app)) return true;
  app.engine().alerts().showAlert(kTitle, kMessage, {"OK"}, [onClose = std::move(onClose)](int) {
    if (onClose) onClose();
  });
  return false;
}

}  // namespace mivara
