/*
 * Keeps timers and animations in two separate lists of handles, so either kind can be cancelled
 * without touching the other. Each new handle is stored and also returned, which lets a caller
 * cancel one piece of work alone. Finished handles stay in a list until the next addition sweeps
 * them out.
 */
#include "app/state/Stash.h"

#include <algorithm>

namespace mivara {

namespace {

// Finished work has nothing left to cancel; dropping it keeps the lists short on long visits.
void keep(std::vector<engine::Handle>& list, engine::Handle handle) {
  std::erase_if(list, [](const engine::Handle& h) { return !h.pending(); });
  list.push_back(std::move(handle));
}

// The list is emptied before the first cancel, so work added to the stash while cancelling lands
// in a fresh list and cannot upset this loop.
void cancelAll(std::vector<engine::Handle>& list) {
  auto cancelled = std::move(list);
  list.clear();
  for (auto& h : cancelled) h.cancel();
}

// Filters on pending because finished handles may still be in the list.
std::size_t countPending(const std::vector<engine::Handle>& list) {
  return static_cast<std::size_t>(
      std::count_if(list.begin(), list.end(), [](const engine::Handle& h) { return h.pending(); }));
}

}  // namespace

// The loop is held by reference and must outlive the stash.
Stash::~Stash() {
  cancelAll(timers_);
  cancelAll(transitions_);
}

engine::Handle Stash::after(double delayMs, std::function<void()> fn) {
  engine::Handle h = loop_.after(delayMs, std::move(fn));
  keep(timers_, h);
  return h;
}

engine::Handle Stash::to(std::weak_ptr<engine::Animatable> target,
                         const engine::AnimationTargets& end, double timeMs,
                         engine::AnimationOptions options) {
  engine::Handle h = loop_.animations().to(std::move(target), end, timeMs, std::move(options));
  keep(transitions_, h);
  return h;
}

void Stash::keepTimer(engine::Handle timer) {
  keep(timers_, std::move(timer));
}

void Stash::keepTransition(engine::Handle transition) {
  keep(transitions_, std::move(transition));
}

void Stash::cancelAllTimers() {
  cancelAll(timers_);
}

void Stash::cancelAllTransitions() {
  cancelAll(transitions_);
}

std::size_t Stash::pendingTimers() const {
  return countPending(timers_);
}

std::size_t Stash::pendingTransitions() const {
  return countPending(transitions_);
}

}  // namespace mivara
