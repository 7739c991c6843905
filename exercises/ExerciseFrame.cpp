/*
 * Supplies preset frame and scroller values; each call returns a new object, so a screen can
 * adjust its own without affecting another.
 */
#include "exercises/ExerciseFrame.h"

namespace mivara {

SceneFrameParams ExerciseFrame::tabbed(std::string title, std::vector<TabSpec> tabs) {
  SceneFrameParams p;
  p.header = HeaderControl::MenuButton;
  p.title = std::move(title);
  p.tabs = std::move(tabs);
  p.contentTop = 90;
  return p;
}

ScrollerParams ExerciseFrame::firmScroller() {
  // Designated initialisers have to follow the order in which ScrollerParams declares its members.
  return {.friction = 0.2,
          .edgeDivisor = 10,
          .menuClosingTouch = true,
          .fieldsFollow = FieldsFollow::Drag};
}

ScrollerParams ExerciseFrame::gentleScroller() {
  return {.friction = 0.8,
          .edgeDivisor = 2,
          .menuClosingTouch = false,
          .fieldsFollow = FieldsFollow::GlideOnly};
}

}  // namespace mivara
