/*
 * Tells plays apart by generation number, so a late end report for an older play fails the
 * comparison and leaves the current one running.
 */
#include "engine/platform/AudioChannel.h"

#include <utility>

namespace engine {

unsigned AudioChannel::start(AudioStream stream, std::function<void()> onComplete) {
  // Skips 0 when the counter wraps, because 0 marks a free channel: the largest unsigned value is
  // followed by 1.
  if (++lastGeneration_ == 0) ++lastGeneration_;
  generation_ = lastGeneration_;
  paused_ = false;
  stream_ = stream;
  onComplete_ = std::move(onComplete);
  return generation_;
}

bool AudioChannel::finish() {
  if (!inUse()) return false;
  generation_ = 0;
  paused_ = false;
  stream_ = {};
  // Moved out first, so the play's completion can only ever be queued once.
  auto done = std::move(onComplete_);
  onComplete_ = nullptr;
  if (done) loop_.post(std::move(done));
  return true;
}

bool AudioChannel::finish(unsigned generation) {
  return generation != 0 && generation == generation_ && finish();
}

void AudioChannel::setPaused(bool paused) {
  if (inUse()) paused_ = paused;
}

}  // namespace engine
