#pragma once

// The headless audio player: nothing is heard, but channel 1 behaves as on a device. The
// playback position moves with the virtual clock while playing, and the playback ends when it
// reaches the stream's real length (read from the file's MPEG frame headers).
// Supports: every operation of Audio; tests read and move the position.
// Lacks: sound; a file whose length cannot be read plays until it is stopped.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/platform/Audio.h"
#include "engine/platform/AudioChannel.h"

namespace engine {

class HeadlessAudio final : public Audio {
 public:
  HeadlessAudio(Loop& loop, std::filesystem::path resourceDir);
  ~HeadlessAudio() override;
  HeadlessAudio(const HeadlessAudio&) = delete;
  HeadlessAudio& operator=(const HeadlessAudio&) = delete;

  AudioStream openStream(const std::string& resourceName) override;
  void release(AudioStream stream) override;
  void play(AudioStream stream, std::function<void()> onComplete) override;
  void pause() override;
  void resume() override;
  void seek(double ms) override;
  std::optional<long long> durationMs(AudioStream stream) const override;
  bool channelInUse() const override { return channel_.inUse(); }
  void stop() override { stopPlay(); }
  void stopAll() override { stopPlay(); }

  // Channel 1's playback position in the stream; 0 while the channel is free.
  double positionMs() const;
  // Puts the playback where a device would have got to by itself: reaching the end ends the
  // play as a natural end does. Does nothing while the channel is free.
  void setPositionMs(double ms);
  bool playing() const { return channel_.playing(); }
  bool paused() const { return channel_.paused(); }
  // The stream on channel 1 and the resource name it was opened from.
  AudioStream currentStream() const { return channel_.stream(); }
  std::string nameOf(AudioStream stream) const;

 private:
  struct Stream {
    std::string name;
    std::optional<long long> durationMs;
  };

  std::optional<long long> currentDuration() const;
  void moveTo(double ms);
  void scheduleEnd();
  void stopPlay();

  Loop& loop_;
  std::filesystem::path resourceDir_;
  std::map<unsigned, Stream> streams_;
  unsigned nextStream_ = 1;
  AudioChannel channel_;
  // Position at the last resume, pause or seek, and the clock reading then.
  double baseMs_ = 0;
  double baseTime_ = 0;
  Handle endTimer_;
};

}  // namespace engine
