#include "engine/backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// NOTE: SDL_mixer's finish hook takes no user pointer, and its music stream is one per
// process, so the hook reaches its one player through these two words. It runs on the audio
// thread (or inside Mix_HaltMusic) with the mixer locked, so it only records which play ended;
// the loop thread does everything else in pump().
std::atomic<unsigned> playingGeneration{0};
std::atomic<unsigned> endedGeneration{0};
// An event that wakes the loop when it sleeps, so the end is seen at once.
std::atomic<Uint32> wakeEvent{0};

void SDLCALL onMusicFinished() {
  endedGeneration.store(playingGeneration.load());
  if (const Uint32 type = wakeEvent.load()) {
    SDL_Event wake{};
    wake.type = type;
    SDL_PushEvent(&wake);
  }
}

}  // namespace

SdlAudio::SdlAudio(Loop& loop, std::filesystem::path resourceDir)
    : loop_(loop), resourceDir_(std::move(resourceDir)), channel_(loop) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
  } else {
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
      error_ = Mix_GetError();
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      open_ = true;
      if (wakeEvent.load() == 0) {
        const Uint32 type = SDL_RegisterEvents(1);
        if (type != static_cast<Uint32>(-1)) wakeEvent.store(type);
      }
      Mix_HookMusicFinished(onMusicFinished);
    }
  }
  loop_.addSource(this);
}

SdlAudio::~SdlAudio() {
  loop_.removeSource(this);
  if (!open_) return;
  Mix_HookMusicFinished(nullptr);
  Mix_HaltMusic();
  for (auto& [id, music] : streams_) Mix_FreeMusic(music);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* SdlAudio::musicOf(AudioStream stream) const {
  auto it = streams_.find(stream.id);
  return it == streams_.end() ? nullptr : it->second;
}

AudioStream SdlAudio::openStream(const std::string& resourceName) {
  if (!open_) return {};
  Mix_Music* music = Mix_LoadMUS((resourceDir_ / resourceName).string().c_str());
  if (!music) return {};
  const unsigned id = nextStream_++;
  streams_[id] = music;
  return AudioStream{id};
}

void SdlAudio::release(AudioStream stream) {
  Mix_Music* music = musicOf(stream);
  if (!music) return;
  if (channel_.inUse() && channel_.stream() == stream) stopPlay();
  Mix_FreeMusic(music);
  streams_.erase(stream.id);
}

void SdlAudio::play(AudioStream stream, std::function<void()> onComplete) {
  stopPlay();
  Mix_Music* music = musicOf(stream);
  const unsigned generation = channel_.start(stream, std::move(onComplete));
  // Set while no music plays (stopPlay halted it), so the hook can never tag an older play's
  // end with this generation.
  playingGeneration.store(generation);
  if (!music || Mix_PlayMusic(music, 1) != 0) channel_.finish();
}

void SdlAudio::pause() {
  if (!channel_.playing()) return;
  Mix_PauseMusic();
  channel_.setPaused(true);
}

void SdlAudio::resume() {
  if (!channel_.paused()) return;
  Mix_ResumeMusic();
  channel_.setPaused(false);
}

void SdlAudio::seek(double ms) {
  if (!channel_.inUse()) return;
  ms = std::max(0.0, ms);
  // Decoders differ on a position past the end (some report it and play on), so the end is
  // decided here.
  if (auto d = durationMs(channel_.stream()); d && ms >= static_cast<double>(*d)) {
    stopPlay();
    return;
  }
  Mix_SetMusicPosition(ms / 1000.0);
}

std::optional<long long> SdlAudio::durationMs(AudioStream stream) const {
  Mix_Music* music = musicOf(stream);
  if (!music) return std::nullopt;
  const double seconds = Mix_MusicDuration(music);
  if (seconds < 0) return std::nullopt;
  return std::llround(seconds * 1000.0);
}

std::optional<double> SdlAudio::positionMs() const {
  Mix_Music* music = channel_.inUse() ? musicOf(channel_.stream()) : nullptr;
  if (!music) return std::nullopt;
  const double seconds = Mix_GetMusicPosition(music);
  if (seconds < 0) return std::nullopt;
  return seconds * 1000.0;
}

void SdlAudio::stopPlay() {
  if (!channel_.inUse()) return;
  // The play is over for the app now; the hook that Mix_HaltMusic runs records a generation
  // that is no longer current, which pump() then ignores.
  channel_.finish();
  Mix_HaltMusic();
}

void SdlAudio::pump(double) {
  const unsigned ended = endedGeneration.exchange(0);
  if (ended != 0) channel_.finish(ended);
}

}  // namespace engine
