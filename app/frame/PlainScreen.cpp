/*
 * Supplies two ready-made sets of frame parameters, one for a full screen and one for an overlay,
 * and the closing of an overlay by its back arrow.
 */
#include "app/frame/PlainScreen.h"

#include "app/App.h"

namespace mivara {

SceneFrameParams PlainScreen::screenParams(const std::string& title, bool appWideCancel) {
  SceneFrameParams p;
  p.header = HeaderControl::MenuButton;
  p.title = title;
  p.contentTop = 60;
  p.appWideCancel = appWideCancel;
  p.pageToGo = PageToGoValue::OwnId;
  p.scroller.friction = 0.8;
  p.scroller.edgeDivisor = 2;
  p.scroller.fieldsFollow = FieldsFollow::GlideOnly;
  return p;
}

SceneFrameParams PlainScreen::overlayParams(PageToGoValue pageToGo, bool resetsResumeNewPost,
                                            ActivePopup activePopup) {
  SceneFrameParams p;
  p.header = HeaderControl::BackArrow;
  p.contentTop = 50;
  // An overlay opens over a screen that is still in use, so building it must not cancel the
  // app-wide timers and transitions.
  p.appWideCancel = false;
  p.pageToGo = pageToGo;
  p.resetsResumeNewPost = resetsResumeNewPost;
  p.activePopup = activePopup;
  p.titleFadesOut = false;
  p.scroller.friction = 0.8;
  p.scroller.edgeDivisor = 2;
  p.scroller.fieldsFollow = FieldsFollow::GlideOnly;
  return p;
}

// Reached only with HeaderControl::BackArrow, since the menu header builds no arrow.
void PlainScreen::onBackArrow() {
  // Overlays close by sliding out to the right.
  app().engine().scenes().hideOverlay(engine::SceneEffect::SlideRight, 400);
}

}  // namespace mivara
