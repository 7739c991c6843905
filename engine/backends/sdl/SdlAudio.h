#pragma once

// Desktop audio on SDL_mixer's music stream, which plays a file as it decodes it.
// Supports: every operation of Audio; MP3 (and the other formats SDL_mixer streams).
// Lacks: more than one instance per process, since SDL_mixer has one music stream per process.
// If the audio device cannot be opened, streams do not open and every play ends at once.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Loop.h"
#include "engine/platform/Audio.h"
#include "engine/platform/AudioChannel.h"

typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudio final : public Audio, public LoopSource {
 public:
  // Opens the audio device and registers with the loop, which then learns of natural ends.
  SdlAudio(Loop& loop, std::filesystem::path resourceDir);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool ok() const { return open_; }
  const std::string& error() const { return error_; }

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

  // Where the decoder stands in channel 1's stream; none while free or when it cannot tell.
  std::optional<double> positionMs() const;

  // LoopSource: turns a natural end reported by the audio thread into the play's completion.
  void pump(double waitMs) override;
  bool busy() const override { return false; }

 private:
  Mix_Music* musicOf(AudioStream stream) const;
  void stopPlay();

  Loop& loop_;
  std::filesystem::path resourceDir_;
  bool open_ = false;
  std::string error_;
  std::map<unsigned, Mix_Music*> streams_;
  unsigned nextStream_ = 1;
  AudioChannel channel_;
};

}  // namespace engine
