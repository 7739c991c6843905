#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/frame/EditingShield.h"
#include "app/frame/FieldFollower.h"
#include "app/frame/TabBar.h"
#include "app/frame/TouchScroller.h"
#include "app/state/NavigationState.h"

namespace mivara {

enum class HeaderControl { MenuButton, BackArrow };

// What `buildScreen` stores in `pageToGo`.
enum class PageToGoValue { OwnId, Prikbord, Unchanged };

// Extra steps of `handleButton`. (The engine's buttons always take their press, so a handler
// that "returns handled" needs nothing more.)
struct TabHandler {
  bool stopsAudio = false;
  bool keepsTab = false;      // the screen's own current tab follows the choice
  bool cancelsStash = false;  // `cancelAllTimersScene` and `cancelAllTransitionsScene`
};

// How the page moves while a field is edited: not at all, the ContentGroup as a whole, or every
// page object that carries `yOrigineel`.
enum class ShiftKind { None, Group, Object };

struct EditShift {
  ShiftKind kind = ShiftKind::None;
  double durationMs = 200;
  double backMs = 200;
};

// Everything a screen states about its frame; the page itself comes from the screen's
// `layOutPage`.
struct SceneFrameParams {
  HeaderControl header = HeaderControl::MenuButton;
  // "" for a screen without a title: `pageTitle` becomes "" and no title pair is drawn.
  std::string title;
  double titleFadeInMs = 200;
  bool titleFadesOut = true;
  std::vector<TabSpec> tabs;
  bool tabStripHidden = false;  // a bar without tabs, built at alpha 0
  TabHandler tabHandler;
  double contentTop = 60;  // below `topY`: 90 with tabs, 60 without, 50 on overlays
  bool appWideCancel = true;
  PageToGoValue pageToGo = PageToGoValue::OwnId;
  bool resetsResumeNewPost = true;
  // What `activePopup` holds while the screen is open: the post and exercise-result overlays.
  ActivePopup activePopup = ActivePopup::None;
  std::optional<FollowerParams> follower;
  EditShift editShift;
  ShieldKind shield = ShieldKind::None;
  bool sceneRequests = false;
  bool overlayHandlers = false;
  ScrollerParams scroller;
  // The scroll range from the height of the drag surface alone, not from the page's bounding
  // box (the experience wheel).
  bool rangeFromDragSurface = false;
};

}  // namespace mivara
