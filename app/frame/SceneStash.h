#pragma once

#include "app/state/Stash.h"

namespace mivara {

// One screen's own pending timers and animations. Leaving the screen cancels them all, and
// nothing here ever reaches another screen's work: each screen has its own stash.
class SceneStash : public Stash {
 public:
  using Stash::Stash;

  void cancelAllTimersScene() { cancelAllTimers(); }
  void cancelAllTransitionsScene() { cancelAllTransitions(); }
};

}  // namespace mivara
