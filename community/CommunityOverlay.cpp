/*
 * Turns the few settings in which overlays differ into full frame parameters, and handles closing.
 * Everything hinges on one app-wide value, the navigation state's active popup: isOpen compares it
 * with the popup in the overlay's own parameters, and closePopup clears it before it ends motion,
 * takes the fields away and slides the view out.
 */
#include "community/CommunityOverlay.h"

#include "app/App.h"

namespace mivara {

SceneFrameParams CommunityOverlay::overlayParams(const Conventions& conventions) {
  SceneFrameParams p;
  p.header = HeaderControl::BackArrow;
  p.title = conventions.title;
  p.titleFadeInMs = 200;
  p.titleFadesOut = false;
  p.contentTop = 50;
  p.appWideCancel = false;
  p.pageToGo = conventions.pageToGo;
  p.resetsResumeNewPost = true;
  p.activePopup = conventions.popup;
  p.shield = conventions.shield;
  p.sceneRequests = true;
  p.overlayHandlers = false;
  p.scroller.mode = ScrollerMode::Page;
  p.scroller.friction = 0.8;
  p.scroller.edgeDivisor = 2;
  p.scroller.menuClosingTouch = false;
  p.scroller.fieldsFollow = FieldsFollow::GlideOnly;
  return p;
}

bool CommunityOverlay::isOpen() const {
  return !isLeft() && app().nav().activePopup == params().activePopup;
}

void CommunityOverlay::closePopup() {
  if (!isOpen()) return;
  // Cleared first, so isOpen is false from here on: a second call during the slide returns at the
  // guard above.
  app().nav().activePopup = ActivePopup::None;
  if (FieldFollower* follower = this->follower()) follower->stop();
  scroller().stop();
  scroller().detach();
  hideTextfields();
  app().engine().scenes().hideOverlay(engine::SceneEffect::SlideRight, kSlideOutMs);
}

void CommunityOverlay::keep(const engine::Handle& request) {
  if (SceneRequests* list = requests()) list->add(request);
}

void CommunityOverlay::tell(const std::string& title, const std::string& message) {
  app().engine().alerts().showAlert(title, message, {"OK"});
}

}  // namespace mivara
