/*
 * Keeps timers, frame listeners and posted functions in vectors and runs them from turn(). Each of
 * these dispatches walks a separate batch, so callbacks can add entries without disturbing the
 * iteration. Cancelling through a handle only sets a flag on the shared object; the flag is
 * checked again right before the call, and the entry is erased later.
 */
#include "engine/core/Loop.h"

#include <algorithm>
#include <utility>

namespace engine {

struct Loop::Timer : Cancellable {
  double due = 0;
  double period = 0;  // 0: one-shot
  unsigned long long seq = 0;
  std::function<void()> fn;
};

struct Loop::FrameListener : Cancellable {
  std::function<void(const FrameEvent&)> fn;
  std::function<bool()> changed;  // empty: runs on every frame

  // pending() is tested first, so changed() is not called for a cancelled listener.
  bool due() const { return pending() && (!changed || changed()); }
};

Loop::Loop(Clock& clock, int framesPerSecond)
    : clock_(clock), fps_(framesPerSecond), animations_(clock) {}

Handle Loop::after(double delayMs, std::function<void()> fn) {
  auto t = std::make_shared<Timer>();
  t->due = now() + std::max(0.0, delayMs);
  t->seq = nextSeq_++;
  t->fn = std::move(fn);
  timers_.push_back(t);
  return Handle(t);
}

Handle Loop::every(double periodMs, std::function<void()> fn) {
  auto t = std::make_shared<Timer>();
  // The floor also keeps a period of 0 from reaching runTimers(), which would treat the timer as
  // one-shot.
  t->period = std::max(1.0, periodMs);
  t->due = now() + t->period;
  t->seq = nextSeq_++;
  t->fn = std::move(fn);
  timers_.push_back(t);
  return Handle(t);
}

Handle Loop::onFrame(std::function<void(const FrameEvent&)> fn) {
  auto l = std::make_shared<FrameListener>();
  l->fn = std::move(fn);
  frameListeners_.push_back(l);
  return Handle(l);
}

Handle Loop::onFrameWhenChanged(std::function<bool()> changed,
                                std::function<void(const FrameEvent&)> fn) {
  auto l = std::make_shared<FrameListener>();
  l->fn = std::move(fn);
  l->changed = std::move(changed);
  frameListeners_.push_back(l);
  return Handle(l);
}

void Loop::post(std::function<void()> fn) {
  queue_.push_back(std::move(fn));
}

// The loop stores a plain pointer and does not own the source, so it must be removed before it is
// destroyed.
void Loop::addSource(LoopSource* source) {
  sources_.push_back(source);
}

void Loop::removeSource(LoopSource* source) {
  std::erase(sources_, source);
}

bool Loop::sourcesBusy() const {
  return std::any_of(sources_.begin(), sources_.end(), [](auto* s) { return s->busy(); });
}

std::optional<double> Loop::nextTimerDue() const {
  std::optional<double> best;
  // A cancelled timer stays in the list until a dispatch with something due erases it, so it must
  // be skipped here.
  for (const auto& t : timers_)
    if (t->pending() && (!best || t->due < *best)) best = t->due;
  return best;
}

bool Loop::hasFrameWork() const {
  bool listeners = std::any_of(frameListeners_.begin(), frameListeners_.end(),
                               [](const auto& l) { return l->due(); });
  return listeners || animations_.running();
}

bool Loop::runQueue() {
  if (queue_.empty()) return false;
  // Completions queued while these run wait for the next turn.
  auto batch = std::move(queue_);
  // Makes the member certainly empty after the move, before callbacks post into it.
  queue_.clear();
  for (auto& fn : batch) fn();
  return true;
}

bool Loop::runTimers() {
  const double t = now();
  std::vector<std::shared_ptr<Timer>> due;
  for (const auto& timer : timers_)
    if (timer->pending() && timer->due <= t) due.push_back(timer);
  if (due.empty()) return false;
  std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return a->due != b->due ? a->due < b->due : a->seq < b->seq;
  });
  for (auto& timer : due) {
    if (!timer->pending()) continue;  // cancelled by an earlier timer of this dispatch
    if (timer->period > 0) {
      // Advanced once per dispatch, so a late timer catches up one period per turn: period 10, due
      // 10 and now 35 gives fires on three turns, after which due is 40.
      timer->due += timer->period;
      timer->fn();
    } else {
      // Marked before the call, so cancelling its own handle inside the callback does nothing.
      // Moving fn out releases its captures as soon as the call is over.
      timer->finished = true;
      auto fn = std::move(timer->fn);
      fn();
    }
  }
  std::erase_if(timers_, [](const auto& x) { return !x->pending(); });
  return true;
}

void Loop::runFrame() {
  FrameEvent event{now()};
  // The copy also keeps each listener alive while its function runs.
  auto snapshot = frameListeners_;
  for (auto& l : snapshot)
    if (l->due()) l->fn(event);
  std::erase_if(frameListeners_, [](const auto& l) { return !l->pending(); });
  animations_.step(event.time);
}

bool Loop::turn(bool isFrame, double pumpWaitMs) {
  // Walks a copy, since a pump that adds or removes a source changes sources_.
  for (auto* s : std::vector<LoopSource*>(sources_)) s->pump(pumpWaitMs);
  bool ran = runQueue();
  // runTimers() stands on the left so that it runs even when the queue already did work.
  ran = runTimers() || ran;
  if (isFrame) {
    runFrame();
    ran = true;
  }
  return ran;
}

}  // namespace engine
