#pragma once

#include <memory>
#include <optional>

#include "app/frame/PageCoordinates.h"
#include "app/frame/SceneFrameTicket.h"
#include "engine/core/Handle.h"
#include "engine/display/Group.h"
#include "engine/display/RectObject.h"
#include "engine/platform/Audio.h"

namespace mivara {

class App;
class SceneStash;

// The player of an audio exercise's listening page: the block with the play/pause control, the
// back and forward buttons that seek 9 s a step while they are held, and the progress bar.
//
// The playback position is never asked of the audio layer: the counter stands for it, moved by
// the 1 s ticks of the progress timer while playing and by the seek steps. The counter is held
// between 0 and the stream's duration and the bar between its minimum and the whole track, so
// a seek or a tick past either end never draws a bar outside the track.
//
// Every callback (the play's completion, ticks, seek steps, fade delays, touches) acts only
// while the page that built this player is still the one shown.
class AudioPlayer {
 public:
  static constexpr double kSeekStepMs = 9000;
  static constexpr double kSeekRepeatMs = 200;
  static constexpr double kTickMs = 1000;
  static constexpr double kTrackWidth = 235;
  static constexpr double kBarMinWidth = 4;
  static constexpr double kBarMs = 200;
  static constexpr double kFadeMs = 200;

  enum class Direction { Back, Forward };

  // Places the player on the page at its fixed coordinates, moved down by `shift`. The stream
  // may be empty (the file could not be opened); audio may be null (no audio on this device).
  AudioPlayer(App& app, SceneStash& stash, engine::Group& page, engine::Audio* audio,
              engine::AudioStream stream, SceneFrameTicket ticket, PageCoordinates at,
              double shift);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // The width of the bar for a counter: the part of the track played, at least the minimum;
  // the minimum when the stream's length is unknown.
  static double barWidthFor(double counterMs, std::optional<long long> durationMs);

  void playMusic();
  void pauseMusic();
  // The completion handling: the player back at its start, the bar at its minimum.
  void stopMusic();
  void updateProgress();
  void seekMusicForward() { seekStep(Direction::Forward); }
  void seekMusicBack() { seekStep(Direction::Back); }

  // Channel 1 playing or paused.
  bool channelInUse() const;
  double counterMs() const { return counter_; }
  // The width the bar was last sent to.
  double barTargetWidth() const { return barTarget_; }
  bool progressTimerRunning() const { return timerSource_.pending(); }
  bool held(Direction d) const { return d == Direction::Back ? backHeld_ : forwardHeld_; }

  const std::shared_ptr<engine::DisplayObject>& playSymbol() const { return play_; }
  const std::shared_ptr<engine::DisplayObject>& pauseSymbol() const { return pause_; }
  const std::shared_ptr<engine::RectObject>& progressBar() const { return bar_; }

 private:
  // A picture of the player; where the file is missing, an unfilled box of the same size that
  // still takes touches, so the control keeps working.
  std::shared_ptr<engine::DisplayObject> placePicture(const char* name, const char* file, double x,
                                                      double y, double w, double h);
  void fadeInLater(const std::shared_ptr<engine::DisplayObject>& control, double delayMs);
  void listenForSeek(const std::shared_ptr<engine::DisplayObject>& button, Direction d);
  void seekStep(Direction d);
  void moveBar();
  std::optional<long long> duration() const;
  // The counter held between 0 and the duration (no upper bound when it is unknown).
  void setCounter(double ms);
  // The symbol answers taps with the handler, or with nothing.
  void answerTaps(const std::shared_ptr<engine::DisplayObject>& symbol,
                  void (AudioPlayer::*handler)());

  App& app_;
  SceneStash& stash_;
  engine::Group& page_;
  engine::Audio* audio_;
  engine::AudioStream stream_;
  SceneFrameTicket ticket_;

  std::shared_ptr<engine::DisplayObject> block_;
  std::shared_ptr<engine::DisplayObject> pause_;
  std::shared_ptr<engine::DisplayObject> play_;
  std::shared_ptr<engine::DisplayObject> back_;
  std::shared_ptr<engine::DisplayObject> forward_;
  std::shared_ptr<engine::RectObject> track_;
  std::shared_ptr<engine::RectObject> bar_;

  double counter_ = 0;
  double barTarget_ = kBarMinWidth;
  engine::Handle timerSource_;
  bool backHeld_ = false;
  bool forwardHeld_ = false;
  // Which play's completion counts: a late completion of an earlier play never ends a newer one.
  unsigned playNumber_ = 0;
};

}  // namespace mivara
