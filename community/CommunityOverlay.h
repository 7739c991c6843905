#pragma once

#include <string>
#include <utility>

#include "app/frame/SceneFrame.h"
#include "engine/core/Handle.h"

namespace mivara {

class App;

// What the two community overlays share, the post detail "post" and the exercise result
// "oefening"; each derives from this and adds its page.
//
// - Opening: the screen beneath asks its OverlayOpener (`showPostPopup`, `showOpdrachtPopup`),
//   which opens the overlay 400 ms after the tap, by a timer in the app-wide `timerStash` (a
//   screen built meanwhile cancels the opening), modal, sliding in from the right over 300 ms.
//   While an opening is pending or an overlay is shown, a further opener does nothing.
// - Build: `activePopup` names the overlay, `resumeNewPost` is cleared, `pageTitle` is its title;
//   nothing app-wide is cancelled; `pageToGo` stays, or becomes "prikbord" where the overlay
//   says so. The frame: the back arrow in the header, no tabs, the page from `topY` + 50 and a
//   full-screen EditingShield on top (with its own handler where the overlay has a field,
//   inert otherwise).
// - Scrolling: the page scroller with F 0.8 and D 2, no menu-closing touch; the registered
//   fields follow the page in the glide and the spring-back only.
// - Guard: the overlay acts on its touches, its per-frame work and its late answers only while
//   `activePopup` names it (isOpen). Late handlers are wrapped by whileOpen. The page's
//   drag needs no test of its own: `activePopup` stops naming the overlay only in closePopup,
//   which first takes the drag, the glide and the field follower away, and in leaveScreen,
//   which stops them too.
// - Closing: `closePopup`, the back arrow's handler, acts only while the overlay is open: it
//   clears `activePopup`, stops the page's per-frame work and the field follower, takes the
//   overlay's fields off the screen and out of `activeTextBoxes`, ends the page's touch
//   handling and slides the overlay out to the right over 400 ms. The tap is always taken.
// - Leaving: the frame cancels the overlay's own timers and animations, its requests and
//   downloads newest first, and its fields; `activePopup` is cleared; no title fades. The
//   screen beneath stays built.
//
// Shared with the pages of both: PostPhotoBlock (a photo in its masked square, fading in and
// filled once downloaded) and `dateLine` of FeedTimes for the display date
// ("DD-MM-YYYY om hh:mm uur", a time that does not read as one shown as it came).
class CommunityOverlay : public SceneFrame {
 public:
  static constexpr double kSlideOutMs = 400;

  // What tells one overlay's frame from the other's.
  struct Conventions {
    std::string title;  // "" for an overlay without one
    PageToGoValue pageToGo = PageToGoValue::Unchanged;
    // OwnHandler where the overlay has a native field; Inert otherwise.
    ShieldKind shield = ShieldKind::Inert;
    ActivePopup popup = ActivePopup::None;  // what `activePopup` holds while it is open
  };
  // The frame values the overlays share; the overlay adds its fields, follower and edit shift.
  static SceneFrameParams overlayParams(const Conventions& conventions);

  CommunityOverlay(App& app, SceneFrameParams params) : SceneFrame(app, std::move(params)) {}

  // `activePopup` names this overlay.
  bool isOpen() const;
  void closePopup();

 protected:
  void onBackArrow() override { closePopup(); }

  // A handler of a late answer, download, timer or alert that runs only while this overlay is
  // still open: its visit stands and `activePopup` names it.
  template <class Fn>
  auto whileOpen(Fn fn) const {
    return [this, ticket = ticket(), fn = std::move(fn)](auto&&... args) {
      if (ticket.isCurrent() && isOpen()) fn(std::forward<decltype(args)>(args)...);
    };
  }
  // Lists a request or download in the overlay's SceneRequests, so leaving cancels it.
  void keep(const engine::Handle& request);
  // An alert with the one button "OK".
  void tell(const std::string& title, const std::string& message);
};

}  // namespace mivara
