/*
 * Simulates playback by arithmetic on the loop's clock. The position is baseMs_ plus, while
 * playing, the time since baseTime_, so whatever starts, pauses, resumes or moves a play must set
 * these anew. A timer on the same loop stands for the natural end and has to be set again whenever
 * the position or the running state changes.
 */
#include "engine/backends/headless/HeadlessAudio.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "engine/backends/headless/HeadlessAudioLength.h"

namespace engine {

HeadlessAudio::HeadlessAudio(Loop& loop, std::filesystem::path resourceDir)
    : loop_(loop), resourceDir_(std::move(resourceDir)), channel_(loop) {}

HeadlessAudio::~HeadlessAudio() {
  // The timer's callback captures this, so it must not outlive the player.
  endTimer_.cancel();
}

AudioStream HeadlessAudio::openStream(const std::string& resourceName) {
  const auto path = resourceDir_ / resourceName;
  if (!std::ifstream(path, std::ios::binary)) return {};
  // Ids count up and are not reused after release(), so an old handle cannot come to mean a newer
  // stream.
  const unsigned id = nextStream_++;
  streams_[id] = {resourceName, readMpegAudioDurationMs(path)};
  return AudioStream{id};
}

void HeadlessAudio::release(AudioStream stream) {
  if (channel_.inUse() && channel_.stream() == stream) stopPlay();
  streams_.erase(stream.id);
}

void HeadlessAudio::play(AudioStream stream, std::function<void()> onComplete) {
  stopPlay();
  if (!streams_.count(stream.id)) {
    // Nothing can play: the play is over at once, and says so like any other.
    if (onComplete) loop_.post(std::move(onComplete));
    return;
  }
  channel_.start(stream, std::move(onComplete));
  baseMs_ = 0;
  baseTime_ = loop_.now();
  scheduleEnd();
}

void HeadlessAudio::pause() {
  if (!channel_.playing()) return;
  // The position must be read before baseTime_ and the paused flag change, as it depends on both.
  // Started at clock 1000 and paused at 1500, baseMs_ becomes 500; resumed at 4000, the position
  // at 4200 is 700.
  baseMs_ = positionMs();
  baseTime_ = loop_.now();
  channel_.setPaused(true);
  endTimer_.cancel();
}

void HeadlessAudio::resume() {
  if (!channel_.paused()) return;
  baseTime_ = loop_.now();
  channel_.setPaused(false);
  scheduleEnd();
}

void HeadlessAudio::seek(double ms) {
  if (channel_.inUse()) moveTo(std::max(0.0, ms));
}

void HeadlessAudio::setPositionMs(double ms) {
  seek(ms);
}

std::optional<long long> HeadlessAudio::durationMs(AudioStream stream) const {
  auto it = streams_.find(stream.id);
  return it == streams_.end() ? std::nullopt : it->second.durationMs;
}

std::string HeadlessAudio::nameOf(AudioStream stream) const {
  auto it = streams_.find(stream.id);
  return it == streams_.end() ? std::string() : it->second.name;
}

std::optional<long long> HeadlessAudio::currentDuration() const {
  return durationMs(channel_.stream());
}

double HeadlessAudio::positionMs() const {
  if (!channel_.inUse()) return 0;
  double at = baseMs_;
  if (channel_.playing()) at += loop_.now() - baseTime_;
  if (auto d = currentDuration()) at = std::min(at, static_cast<double>(*d));
  return at;
}

void HeadlessAudio::moveTo(double ms) {
  // Moving to the end or past it ends the play, even a paused one. With no known length there is
  // no such limit.
  if (auto d = currentDuration(); d && ms >= static_cast<double>(*d)) {
    stopPlay();
    return;
  }
  baseMs_ = ms;
  baseTime_ = loop_.now();
  // While paused the timer stays off; resume() sets it from the new base.
  if (channel_.playing()) scheduleEnd();
}

void HeadlessAudio::scheduleEnd() {
  endTimer_.cancel();
  auto d = currentDuration();
  if (!d) return;
  // The generation ties the timer to the play it was set for, not to whichever one holds the
  // channel later.
  const unsigned generation = channel_.generation();
  endTimer_ = loop_.after(static_cast<double>(*d) - baseMs_,
                          [this, generation] { channel_.finish(generation); });
}

void HeadlessAudio::stopPlay() {
  endTimer_.cancel();
  channel_.finish();
}

}  // namespace engine
