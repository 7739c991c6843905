#pragma once

#include <string>
#include <vector>

namespace mivara {

// The app's own pictures that a feed page can show (card frame, photo loader, reaction icons,
// promo cards and exercise-post pictures), so the launcher can have them decoded before the
// first page needs one.
std::vector<std::string> feedPictureNames();

}  // namespace mivara
