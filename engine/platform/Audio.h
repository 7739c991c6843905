#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// Names one open stream; the default value names none. Operations on a released or unknown
// stream do nothing, so a screen may keep its value after letting go of the stream.
struct AudioStream {
  unsigned id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const AudioStream&) const = default;
};

// Streamed audio on channel 1 (the only channel the app plays on).
//
// Every play has exactly one completion. It runs through the loop's queue, never inside the
// call that caused it, when the playback reaches the end of the stream, when it is stopped
// (stop, stopAll, a new play, releasing its stream), when a seek goes to or past the end, or
// at once when the stream cannot be played.
class Audio {
 public:
  virtual ~Audio() = default;

  // Opens a file of the resource directory (e.g. "sounds/x.mp3") as a stream, played from the
  // file as it goes. An empty stream when the file cannot be opened.
  virtual AudioStream openStream(const std::string& resourceName) = 0;
  // Stops the stream first if channel 1 plays it.
  virtual void release(AudioStream stream) = 0;

  // Plays the stream on channel 1 from its beginning.
  virtual void play(AudioStream stream, std::function<void()> onComplete) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  // Moves channel 1's playback to a time in the stream; below 0 counts as 0, the end or past it
  // ends the playback. Does nothing while the channel is free.
  virtual void seek(double ms) = 0;
  // Whole milliseconds; none when the stream's length cannot be told.
  virtual std::optional<long long> durationMs(AudioStream stream) const = 0;
  // Playing or paused.
  virtual bool channelInUse() const = 0;
  // Stop channel 1, or every channel; nothing happens while idle.
  virtual void stop() = 0;
  virtual void stopAll() = 0;
};

}  // namespace engine
