#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/scenes/Scene.h"

namespace mivara {

class App;

// Opens the community overlays over the screen that owns it: 400 ms after the tap, sliding in
// from the right over 300 ms, modal. The wait is a timer in the app-wide `timerStash`, so a
// screen built meanwhile cancels the opening. While an opening is pending or an overlay is
// shown, a further opener does nothing, so two quick taps never stack two overlays.
class OverlayOpener {
 public:
  static constexpr double kDelayMs = 400;
  static constexpr double kSlideMs = 300;

  explicit OverlayOpener(App& app) : app_(app) {}

  // The post-detail overlay "post" for a post, for a signed-in user; anyone else gets the
  // "Aanmelden" alert at once and nothing opens.
  void showPostPopup(const std::string& postId);
  // The exercise-result overlay "oefening" for a stored result: its `exerciseId`, its exercise
  // type as `soort` and the post's `publish_at` as `datum`. No sign-in test of its own.
  void showOpdrachtPopup(const std::string& exerciseId, int soort, const std::string& datum);
  // Any overlay by id with its parameters, after the wait.
  void open(const std::string& overlayId, engine::SceneParams params);

  bool isOpeningPending() const { return pending_.pending(); }

 private:
  bool overlayBusy() const;

  App& app_;
  engine::Handle pending_;
};

}  // namespace mivara
