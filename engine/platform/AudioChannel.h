#pragma once

#include <functional>

#include "engine/core/Loop.h"
#include "engine/platform/Audio.h"

namespace engine {

// Channel 1's play state, kept the same way by every audio backend: which play is current,
// whether it is paused, and its one completion, which goes through the loop's queue.
class AudioChannel {
 public:
  explicit AudioChannel(Loop& loop) : loop_(loop) {}

  // Makes a new play current and returns its generation (never 0). The caller has ended any
  // earlier play first.
  unsigned start(AudioStream stream, std::function<void()> onComplete);
  // Ends the current play and queues its completion; false when the channel was free.
  bool finish();
  // The same, but only while the given play is still current: a late report of an older play
  // changes nothing.
  bool finish(unsigned generation);

  void setPaused(bool paused);
  bool inUse() const { return generation_ != 0; }
  bool playing() const { return inUse() && !paused_; }
  bool paused() const { return inUse() && paused_; }
  AudioStream stream() const { return stream_; }
  unsigned generation() const { return generation_; }

 private:
  Loop& loop_;
  unsigned lastGeneration_ = 0;
  unsigned generation_ = 0;  // 0 while free
  bool paused_ = false;
  AudioStream stream_;
  std::function<void()> onComplete_;
};

}  // namespace engine
