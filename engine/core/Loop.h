#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Animations.h"
#include "engine/core/Clock.h"
#include "engine/core/Handle.h"

namespace engine {

struct FrameEvent {
  double time = 0;
};

// Something outside the loop that produces completions (network, audio): pumped at the start
// of every turn, on the loop's thread.
class LoopSource {
 public:
  virtual ~LoopSource() = default;
  // Moves finished work into the loop's queue. May wait up to waitMs for something to finish.
  virtual void pump(double waitMs) = 0;
  // True while work is outstanding (used to run "until idle").
  virtual bool busy() const = 0;
};

// The single-threaded event loop. One turn runs, in this order: the sources' pumps, queued
// completions (in completion order), due timers (by due time, ties by creation), and on frame
// turns the per-frame listeners (registration order) and the animation steps.
// Work added during a dispatch takes effect from the next dispatch; work removed during a
// dispatch never runs again.
class Loop {
 public:
  explicit Loop(Clock& clock, int framesPerSecond = 60);
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  Clock& clock() { return clock_; }
  double now() const { return clock_.now(); }
  double framePeriod() const { return 1000.0 / fps_; }
  int framesPerSecond() const { return fps_; }
  void setFramesPerSecond(int fps) { fps_ = fps; }

  Handle after(double delayMs, std::function<void()> fn);
  // First fire after one full period; next due = previous due + period.
  Handle every(double periodMs, std::function<void()> fn);
  Handle onFrame(std::function<void(const FrameEvent&)> fn);
  // A per-frame duty that only follows something: it runs on a frame only when changed() says
  // what it follows differs from what it last saw, and it asks for frames only then, so an idle
  // window can sleep. changed() is asked often (before every wait), so it must be cheap.
  Handle onFrameWhenChanged(std::function<bool()> changed,
                            std::function<void(const FrameEvent&)> fn);
  void post(std::function<void()> fn);
  Animations& animations() { return animations_; }

  void addSource(LoopSource* source);
  void removeSource(LoopSource* source);
  bool sourcesBusy() const;

  // Runs one turn at the clock's current time; frame listeners and animations only when
  // isFrame. Returns true when anything ran.
  bool turn(bool isFrame, double pumpWaitMs = 0);
  std::optional<double> nextTimerDue() const;
  bool hasQueued() const { return !queue_.empty(); }
  // Anything that would make a later turn do work without outside input.
  bool hasFrameWork() const;

 private:
  struct Timer;
  struct FrameListener;
  bool runQueue();
  bool runTimers();
  void runFrame();

  Clock& clock_;
  int fps_;
  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<std::shared_ptr<FrameListener>> frameListeners_;
  std::vector<std::function<void()>> queue_;
  std::vector<LoopSource*> sources_;
  unsigned long long nextSeq_ = 0;
  Animations animations_;
};

}  // namespace engine
