#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Animations.h"
#include "engine/core/Handle.h"
#include "engine/core/Loop.h"

namespace mivara {

// One screen's own pending timers and animations. Leaving the screen cancels them all, and
// nothing here ever reaches another screen's work: each screen has its own stash.
class SceneStash {
 public:
  explicit SceneStash(engine::Loop& loop) : loop_(loop) {}
  // Whatever is still pending goes with the screen.
  ~SceneStash();
  SceneStash(const SceneStash&) = delete;
  SceneStash& operator=(const SceneStash&) = delete;

  // A one-shot timer kept in the timer list.
  engine::Handle after(double delayMs, std::function<void()> fn);
  // An animation kept in the animation list.
  engine::Handle to(std::weak_ptr<engine::Animatable> target, const engine::AnimationTargets& end,
                    double timeMs, engine::AnimationOptions options = {});

  // Cancel every entry of the list and start an empty one.
  void cancelAllTimersScene();
  void cancelAllTransitionsScene();

  // Entries still pending.
  std::size_t pendingTimers() const;
  std::size_t pendingTransitions() const;

 private:
  engine::Loop& loop_;
  std::vector<engine::Handle> timers_;
  std::vector<engine::Handle> transitions_;
};

}  // namespace mivara
