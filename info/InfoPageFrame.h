#pragma once

#include <string>
#include <vector>

#include "app/frame/SceneFrameParams.h"

namespace mivara {

// The frame the information pages share: the menu button, no fields, an inert shield and a
// light scroller that does not close the side menu.
SceneFrameParams infoPageFrame(const std::string& title, std::vector<TabSpec> tabs,
                               double contentTop);

}  // namespace mivara
