#pragma once

#include <string>

#include "app/state/ScreenIds.h"

namespace mivara {

// The community overlay that is open: the post detail ("post") or the exercise result
// ("oefening").
enum class ActivePopup { None, Post, Oefening };

// Where the app is and where it goes next: read by every screen, written by the screens' builds,
// the overlays, the mood wall's photo choice and the navigation.
struct NavigationState {
  // The screen that the next session check opens; "" means "moodwall".
  std::string pageToGo = screens::kPrikbord;
  std::string pageTitle;
  ActivePopup activePopup = ActivePopup::None;
  // While a resume should keep the screen shown (the mood wall's photo picker).
  bool resumeNewPost = false;
  // From the side menu's opening until it closes.
  bool menuFlag = false;
};

}  // namespace mivara
