#pragma once

#include <string>
#include <vector>

namespace mivara {

// The app's own pictures that every feed page shows (card frame, photo loader, reaction icons),
// so a feed can have them decoded while it waits for its first page. The promo and exercise
// pictures, one or a few of eleven on a page, are decoded when a page shows them.
std::vector<std::string> feedPictureNames();

}  // namespace mivara
