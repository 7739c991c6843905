#include "engine/scenes/SceneTransition.h"

#include <algorithm>

namespace engine {

SceneTransition::SceneTransition(Loop& loop, SceneEffect effect, double timeMs, double width,
                                 const GroupPtr& incoming, const GroupPtr& outgoing,
                                 std::function<void()> onEnd)
    : effect_(effect), width_(width), incoming_(incoming), outgoing_(outgoing) {
  const double t = std::max(0.0, timeMs);
  auto& animations = loop.animations();
  auto run = [&](const GroupPtr& view, const AnimationTargets& end, double time, double delay) {
    if (view && t > 0) animations_.push_back(animations.to(view, end, time, {.delay = delay}));
  };
  switch (effect) {
    case SceneEffect::SlideRight:
      if (incoming) incoming->setX(-width);
      run(incoming, {.x = 0}, t, 0);
      run(outgoing, {.x = width}, t, 0);
      break;
    case SceneEffect::FromRight:
      if (incoming) incoming->setX(width);
      run(incoming, {.x = 0}, t, 0);
      break;
    case SceneEffect::Fade:
      if (incoming) incoming->setAlpha(0);
      run(outgoing, {.alpha = 0}, t / 2, 0);
      run(incoming, {.alpha = 1}, t / 2, t / 2);
      break;
    case SceneEffect::None:
      break;
  }
  // NOTE: the end comes from a timer, not from an animation's completion: an animation whose
  // view is freed on the way ends without completing, and None has no animation at all. Even a
  // change without time ends in a later turn, never inside the call that started it.
  timer_ = loop.after(t, std::move(onEnd));
}

SceneTransition::~SceneTransition() {
  timer_.cancel();
  for (auto& a : animations_) a.cancel();
}

void SceneTransition::complete() {
  if (completed_) return;
  completed_ = true;
  timer_.cancel();
  for (auto& a : animations_) a.cancel();
  auto incoming = incoming_.lock();
  auto outgoing = outgoing_.lock();
  switch (effect_) {
    case SceneEffect::SlideRight:
      if (incoming) incoming->setX(0);
      if (outgoing) outgoing->setX(width_);
      break;
    case SceneEffect::FromRight:
      if (incoming) incoming->setX(0);
      break;
    case SceneEffect::Fade:
      if (incoming) incoming->setAlpha(1);
      if (outgoing) outgoing->setAlpha(0);
      break;
    case SceneEffect::None:
      break;
  }
  if (outgoing) outgoing->setVisible(false);
}

}  // namespace engine
