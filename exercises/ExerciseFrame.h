#pragma once

#include <string>
#include <vector>

#include "app/frame/SceneFrameParams.h"

namespace mivara {

// The frame values the tabbed exercise screens share; each screen adds what is its own.
class ExerciseFrame {
 public:
  // The menu button, the title over the tab bar, and the page from `topY` + 90.
  static SceneFrameParams tabbed(std::string title, std::vector<TabSpec> tabs);
  // The firm page scroller of the exercises: F 0.2, D 10, a touch closes the side menu, and the
  // fields follow the drag.
  static ScrollerParams firmScroller();
  // The gentle one of the reading pages: F 0.8, D 2, no menu-closing touch, and the fields
  // follow only the glide and the spring-back.
  static ScrollerParams gentleScroller();
};

}  // namespace mivara
