#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/display/Group.h"
#include "engine/scenes/Scene.h"

namespace engine {

// Moves the views of one scene change, overlay opening or overlay closing, and calls onEnd once
// its time is up. The views are held weakly: one freed on the way is simply left out.
class SceneTransition {
 public:
  // The incoming view is put at its start position here; the outgoing one starts from where it
  // stands.
  SceneTransition(Loop& loop, SceneEffect effect, double timeMs, double width,
                  const GroupPtr& incoming, const GroupPtr& outgoing, std::function<void()> onEnd);
  ~SceneTransition();
  SceneTransition(const SceneTransition&) = delete;
  SceneTransition& operator=(const SceneTransition&) = delete;

  // Stops the animations and the timer and writes the end values at once. The outgoing view is
  // hidden as well, so that a left screen takes no touches or taps. Idempotent; does not call
  // onEnd.
  void complete();

 private:
  SceneEffect effect_;
  double width_;
  std::weak_ptr<Group> incoming_, outgoing_;
  Handle timer_;
  std::vector<Handle> animations_;
  bool completed_ = false;
};

}  // namespace engine
