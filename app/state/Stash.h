#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Animations.h"
#include "engine/core/Handle.h"
#include "engine/core/Loop.h"

namespace mivara {

// Pending timers and animations kept together, so that one call cancels them all: the app-wide
// `timerStash` and `transitionStash` that every screen's build cancels, and each screen's own.
class Stash {
 public:
  explicit Stash(engine::Loop& loop) : loop_(loop) {}
  // Whatever is still pending goes with the stash.
  ~Stash();
  Stash(const Stash&) = delete;
  Stash& operator=(const Stash&) = delete;

  // A one-shot timer kept in the timer list.
  engine::Handle after(double delayMs, std::function<void()> fn);
  // An animation kept in the animation list.
  engine::Handle to(std::weak_ptr<engine::Animatable> target, const engine::AnimationTargets& end,
                    double timeMs, engine::AnimationOptions options = {});
  // A timer made elsewhere that this stash cancels with the rest.
  void keepTimer(engine::Handle timer);
  void keepTransition(engine::Handle transition);

  // Cancel every entry of the list and start an empty one.
  void cancelAllTimers();
  void cancelAllTransitions();

  // Entries still pending.
  std::size_t pendingTimers() const;
  std::size_t pendingTransitions() const;

 private:
  engine::Loop& loop_;
  std::vector<engine::Handle> timers_;
  std::vector<engine::Handle> transitions_;
};

}  // namespace mivara
