#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Animatable.h"
#include "engine/core/Clock.h"
#include "engine/core/Easing.h"
#include "engine/core/Handle.h"

namespace engine {

struct AnimationTargets {
  std::optional<double> x, y, alpha, xScale, yScale, rotation, width, height;
};

struct AnimationOptions {
  double delay = 0;
  Easing easing = Easing::Linear;
  std::function<void()> onComplete;
};

// Property animations stepped once per frame, in start order, so the newest one wins a property
// in a frame. Start values are read when an animation starts (after its delay); the last frame
// writes the exact end values before the completion runs.
class Animations {
 public:
  explicit Animations(const Clock& clock) : clock_(clock) {}
  Handle to(std::weak_ptr<Animatable> target, const AnimationTargets& end, double timeMs,
            AnimationOptions options = {});
  void step(double now);
  bool running() const { return !entries_.empty(); }

 private:
  struct Entry;
  std::vector<std::shared_ptr<Entry>> entries_;
  const Clock& clock_;
};

}  // namespace engine
