/*
 * Turns a request for a community overlay into a delayed opening: both popup methods pack their
 * values as text parameters and hand them to open(), which starts the timer whose callback shows
 * the overlay.
 */
#include "community/OverlayOpener.h"

#include "app/App.h"
#include "app/state/ScreenIds.h"

namespace mivara {

void OverlayOpener::showPostPopup(const std::string& postId) {
  if (!app_.profiel().signedIn()) {
    app_.engine().alerts().showAlert(
        "Aanmelden",
        "Je moet aangemeld zijn voordat je posts kunnen bekijken en op posts kunt reageren.",
        {"OK"});
    return;
  }
  open(screens::kPost, {{"postId", postId}});
}

void OverlayOpener::showOpdrachtPopup(const std::string& exerciseId, int soort,
                                      const std::string& datum) {
  open(screens::kOefening,
       {{"exerciseId", exerciseId}, {"soort", std::to_string(soort)}, {"datum", datum}});
}

bool OverlayOpener::overlayBusy() const {
  return pending_.pending() || !app_.engine().scenes().currentOverlay().empty() ||
         app_.nav().activePopup != ActivePopup::None;
}

void OverlayOpener::open(const std::string& overlayId, engine::SceneParams params) {
  if (overlayBusy()) return;
  App& app = app_;
  // The callback holds the app and copies of the arguments, not the opener.
  pending_ = app.engine().loop().after(kDelayMs, [&app, overlayId, params = std::move(params)] {
    engine::SceneManager& scenes = app.engine().scenes();
    // Tested again since another overlay may have appeared during the wait; an unregistered id
    // ends here silently.
    if (!scenes.currentOverlay().empty() || !scenes.isRegistered(overlayId)) return;
    scenes.showOverlay(overlayId, params, true, engine::SceneEffect::FromRight, kSlideMs);
  });
  app.stash().keepTimer(pending_);
}

}  // namespace mivara
