/*
 * Drives properties of weakly held targets from a start to an end value over time. to() records an
 * entry and returns a handle sharing it; step() moves the pending entries forward, runs
 * completions and drops those that are done.
 */
#include "engine/core/Animations.h"

#include <algorithm>
#include <utility>

namespace engine {

struct Animations::Entry : Cancellable {
  std::weak_ptr<Animatable> target;
  struct Channel {
    Property property;
    double start = 0;
    double end = 0;
  };
  std::vector<Channel> channels;
  double startAt = 0;
  double duration = 0;
  Easing easing = Easing::Linear;
  std::function<void()> onComplete;
  bool started = false;
};

Handle Animations::to(std::weak_ptr<Animatable> target, const AnimationTargets& end, double timeMs,
                      AnimationOptions options) {
  auto e = std::make_shared<Entry>();
  e->target = std::move(target);
  auto add = [&](Property p, const std::optional<double>& v) {
    // The start of 0 is a placeholder: step() overwrites it with the target's own value before
    // first use.
    if (v) e->channels.push_back({p, 0, *v});
  };
  add(Property::X, end.x);
  add(Property::Y, end.y);
  add(Property::Alpha, end.alpha);
  add(Property::XScale, end.xScale);
  add(Property::YScale, end.yScale);
  add(Property::Rotation, end.rotation);
  add(Property::Width, end.width);
  add(Property::Height, end.height);
  e->startAt = clock_.now() + std::max(0.0, options.delay);
  e->duration = std::max(0.0, timeMs);
  e->easing = options.easing;
  e->onComplete = std::move(options.onComplete);
  entries_.push_back(e);
  return Handle(e);
}

void Animations::step(double now) {
  // Animations started during this step (for example by a completion) run from the next frame.
  auto snapshot = entries_;
  for (auto& e : snapshot) {
    // Asked per entry, since a completion run earlier in this loop may have ended a later one.
    if (!e->pending()) continue;
    auto target = e->target.lock();
    if (!target || !target->isAlive()) {
      e->finished = true;
      continue;
    }
    if (now < e->startAt) continue;
    if (!e->started) {
      e->started = true;
      for (auto& c : e->channels) c.start = target->property(c.property);
    }
    // A zero duration jumps straight to the end and avoids dividing by zero. With startAt 1000,
    // duration 200 and now 1050, p is 0.25; if easing leaves it at 0.25, a channel from 10 to 30
    // is set to 15.
    double p = e->duration <= 0 ? 1.0 : (now - e->startAt) / e->duration;
    if (p >= 1.0) {
      for (auto& c : e->channels) target->setProperty(c.property, c.end);
      e->finished = true;
      if (e->onComplete) {
        // Moved to a local so that the callback and its captures go away after the call, even
        // while a handle still holds the entry.
        auto done = std::move(e->onComplete);
        done();
      }
      continue;
    }
    double k = ease(e->easing, p);
    for (auto& c : e->channels) target->setProperty(c.property, c.start + (c.end - c.start) * k);
  }
  // Entries are removed only after the loop; those added by completions are in entries_ but not in
  // the snapshot.
  std::erase_if(entries_, [](const auto& e) { return !e->pending(); });
}

}  // namespace engine
