/*
 * Fills in one set of frame settings for the information pages, so that a page supplies just its
 * title, tabs and content top.
 */
#include "info/InfoPageFrame.h"

namespace mivara {

SceneFrameParams infoPageFrame(const std::string& title, std::vector<TabSpec> tabs,
                               double contentTop) {
  SceneFrameParams p;
  p.header = HeaderControl::MenuButton;
  p.title = title;
  // Without tabs the strip is still built, unseen.
  p.tabStripHidden = tabs.empty();
  // Moved only after the emptiness test above, which needs the list intact.
  p.tabs = std::move(tabs);
  p.contentTop = contentTop;
  p.shield = ShieldKind::Inert;
  p.scroller = {.friction = 0.8,
                .edgeDivisor = 2,
                .menuClosingTouch = false,
                .fieldsFollow = FieldsFollow::GlideOnly};
  return p;
}

}  // namespace mivara
