#pragma once

#include <string>

#include "app/frame/SceneFrame.h"

namespace mivara {

// A screen that is only its frame: the header with the menu button and its title over an
// empty page; or, as an overlay, a header with the back arrow that closes it. It stands in for
// every screen whose own page has not been written yet, so that each destination can be
// opened.
class PlainScreen : public SceneFrame {
 public:
  static SceneFrameParams screenParams(const std::string& title, bool appWideCancel = true);
  static SceneFrameParams overlayParams(PageToGoValue pageToGo, bool resetsResumeNewPost,
                                        ActivePopup activePopup);

  PlainScreen(App& app, SceneFrameParams params) : SceneFrame(app, std::move(params)) {}

 protected:
  void onBackArrow() override;
};

}  // namespace mivara
