#pragma once

#include <string>

#include "app/state/ScreenIds.h"

namespace mivara {

// Where the app is and where it goes next: read by every screen, written by the screens' builds,
// the overlays, the mood wall's photo choice and the navigation.
struct NavigationState {
  // The screen that the next session check opens; "" means "moodwall".
  std::string pageToGo = screens::kPrikbord;
  std::string pageTitle;
  // "post" or "oefening" while that overlay is open, else "".
  std::string activePopup;
  // 1 while a resume should keep the screen shown (the mood wall's photo picker).
  int resumeNewPost = 0;
  // 1 from the side menu's opening until it closes.
  int menuFlag = 0;
};

}  // namespace mivara
