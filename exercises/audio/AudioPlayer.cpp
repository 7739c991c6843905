/*
 * Builds the player's controls on the page and drives playback with two symbols that hand the tap
 * handler to each other: play, then pause, then play again. While playing, a timer advances the
 * counter and the counter sets the bar's width; a seek step changes the counter first and then
 * passes it to the audio layer. Pausing stops the timer but keeps the counter, and the end of a
 * play resets it. The callbacks go through the page ticket because they hold a plain pointer to
 * the player.
 */
#include "exercises/audio/AudioPlayer.h"

#include <algorithm>

#include "app/App.h"
#include "app/frame/SceneStash.h"

namespace mivara {

namespace {

// Page coordinates of the player on a device whose `topY` is 0, before the member's shift.
constexpr double kBlockX = 5, kBlockY = 165, kBlockW = 303, kBlockH = 205;
constexpr double kSymbolX = 110, kSymbolY = 205, kSymbolW = 91, kSymbolH = 88;
constexpr double kBackX = 35, kForwardX = 230, kSeekY = 225, kSeekW = 47, kSeekH = 44;
constexpr double kTrackX = 40, kTrackY = 325, kTrackH = 10, kTrackRadius = 2;
constexpr engine::Color kTrackColour{255, 255, 255, 1};
constexpr engine::Color kBarColour{226, 1, 123, 1};

}  // namespace

AudioPlayer::AudioPlayer(App& app, SceneStash& stash, engine::Group& page, engine::Audio* audio,
                         engine::AudioStream stream, SceneFrameTicket ticket, PageCoordinates at,
                         double shift)
    : app_(app),
      stash_(stash),
      page_(page),
      audio_(audio),
      stream_(stream),
      ticket_(std::move(ticket)) {
  engine::Display& display = app_.engine().display();
  // The shift is added before the conversion: with a shift of 20 the block's 165 becomes page y
  // 185.
  const auto y = [&](double pageY) { return at.y(pageY + shift); };

  block_ = placePicture("oefening_audio_blok", "images/oefening_audio_blok.png", kBlockX,
                        y(kBlockY), kBlockW, kBlockH);
  // The play symbol lies over the pause symbol; while it plays, the play symbol is faded out
  // and the pause symbol beneath takes the taps.
  pause_ = placePicture("audio_pause", "images/audio_pause.png", kSymbolX, y(kSymbolY), kSymbolW,
                        kSymbolH);
  play_ = placePicture("audio_play", "images/audio_play.png", kSymbolX, y(kSymbolY), kSymbolW,
                       kSymbolH);
  back_ = placePicture("audio_back", "images/audio_back.png", kBackX, y(kSeekY), kSeekW, kSeekH);
  forward_ = placePicture("audio_forward", "images/audio_forward.png", kForwardX, y(kSeekY), kSeekW,
                          kSeekH);
  for (const auto& control : {pause_, play_, back_, forward_}) control->setAlpha(0);
  fadeInLater(play_, 200);
  fadeInLater(back_, 200);
  fadeInLater(forward_, 200);
  // The pause symbol waits until the play symbol above it is opaque, 200 ms of delay plus 200 ms
  // of fade, so it does not shine through.
  fadeInLater(pause_, 400);

  track_ = display.newRoundedRect(page_, kTrackX, y(kTrackY), kTrackWidth, kTrackH, kTrackRadius);
  track_->setFill(kTrackColour);
  track_->setName("progressBackground");
  bar_ = display.newRoundedRect(page_, kTrackX, y(kTrackY), kBarMinWidth, kTrackH, kTrackRadius);
  bar_->setFill(kBarColour);
  bar_->setName("progressBar");
  bar_->setVisible(false);

  // The pause symbol gets no handler here; playMusic gives it one.
  answerTaps(play_, &AudioPlayer::playMusic);
  listenForSeek(back_, Direction::Back);
  listenForSeek(forward_, Direction::Forward);
}

AudioPlayer::~AudioPlayer() {
  // The repeating tick points at this player, so it must not outlive it.
  timerSource_.cancel();
}

std::shared_ptr<engine::DisplayObject> AudioPlayer::placePicture(const char* name, const char* file,
                                                                 double x, double y, double w,
                                                                 double h) {
  engine::Display& display = app_.engine().display();
  std::shared_ptr<engine::DisplayObject> object =
      display.newImage(page_, file, engine::Dir::Resource, x, y, w, h);
  if (!object) {
    auto box = display.newRect(page_, x, y, w, h);
    box->clearFill();
    object = box;
  }
  object->setName(name);
  return object;
}

void AudioPlayer::fadeInLater(const std::shared_ptr<engine::DisplayObject>& control,
                              double delayMs) {
  // The delays are app-wide, so the next screen's build cancels those still pending.
  std::weak_ptr<engine::DisplayObject> target = control;
  // The weak handle keeps a pending delay from holding the control alive.
  app_.stash().after(
      delayMs, ticket_.guardPage([this, target] { stash_.to(target, {.alpha = 1}, kFadeMs); }));
}

void AudioPlayer::answerTaps(const std::shared_ptr<engine::DisplayObject>& symbol,
                             void (AudioPlayer::*handler)()) {
  if (!handler) {
    symbol->setTapListener(nullptr);
    return;
  }
  // The tap counts as handled even when the page is no longer current.
  symbol->setTapListener([ticket = ticket_, this, handler](const engine::TapEvent&) {
    if (ticket.isCurrentPage()) (this->*handler)();
    return true;
  });
}

void AudioPlayer::listenForSeek(const std::shared_ptr<engine::DisplayObject>& button, Direction d) {
  // A plain pointer, since a shared one stored in the button's own listener would keep the button
  // alive through itself.
  engine::DisplayObject* self = button.get();
  // The button keeps its touches to itself, so a hold never drags the page.
  button->setTouchListener([ticket = ticket_, this, self, d](const engine::TouchEvent& e) {
    if (!ticket.isCurrentPage()) return true;
    bool& flag = d == Direction::Back ? backHeld_ : forwardHeld_;
    switch (e.phase) {
      case engine::TouchPhase::Began:
        app_.engine().input().setFocus(self, e.id);
        // Set before the step, because seekStep reads the flag to decide whether to repeat.
        flag = true;
        seekStep(d);
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Cancelled:
        flag = false;
        app_.engine().input().setFocus(nullptr, e.id);
        break;
      case engine::TouchPhase::Moved:
        break;
    }
    return true;
  });
}

bool AudioPlayer::channelInUse() const {
  return audio_ && audio_->channelInUse();
}

std::optional<long long> AudioPlayer::duration() const {
  if (!audio_) return std::nullopt;
  return audio_->durationMs(stream_);
}

double AudioPlayer::barWidthFor(double counterMs, std::optional<long long> durationMs) {
  if (!durationMs || *durationMs <= 0) return kBarMinWidth;
  // At 60 s of 240 s the bar is 235 * 60000 / 240000 = 58.75 wide; at 1 s it would be under 1, so
  // the minimum of 4 applies.
  const double width = kTrackWidth * counterMs / static_cast<double>(*durationMs);
  return std::clamp(width, kBarMinWidth, kTrackWidth);
}

void AudioPlayer::setCounter(double ms) {
  counter_ = std::max(0.0, ms);
  // With a 10 s stream, a step forward from 5 s stops at 10 s instead of 14 s.
  if (auto d = duration(); d && *d > 0) counter_ = std::min(counter_, static_cast<double>(*d));
}

void AudioPlayer::moveBar() {
  barTarget_ = barWidthFor(counter_, duration());
  stash_.to(bar_, {.width = barTarget_}, kBarMs);
}

void AudioPlayer::playMusic() {
  answerTaps(play_, nullptr);
  bar_->setVisible(true);
  // A paused channel is still in use, so this branch starts from the beginning and the other one
  // resumes.
  if (!channelInUse()) {
    const unsigned number = ++playNumber_;
    auto completion = ticket_.guardPage([this, number] {
      if (number == playNumber_) stopMusic();
    });
    if (audio_) {
      audio_->play(stream_, completion);
    } else {
      // Nothing can play here: the play is over at once, as the audio layer tells it.
      app_.engine().loop().post(completion);
    }
  } else {
    // channelInUse() is false without audio, so audio_ is not null here.
    audio_->resume();
  }
  // Dropping the earlier timer first keeps two from ticking together and moving the counter twice
  // a second.
  timerSource_.cancel();
  timerSource_ =
      app_.engine().loop().every(kTickMs, ticket_.guardPage([this] { updateProgress(); }));
  answerTaps(pause_, &AudioPlayer::pauseMusic);
  stash_.to(play_, {.alpha = 0}, kFadeMs);
}

void AudioPlayer::pauseMusic() {
  answerTaps(pause_, nullptr);
  // The counter is left alone, so ticks after a resume count on from it.
  if (audio_) audio_->pause();
  stash_.to(play_, {.alpha = 1}, kFadeMs);
  answerTaps(play_, &AudioPlayer::playMusic);
  timerSource_.cancel();
}

void AudioPlayer::stopMusic() {
  answerTaps(pause_, nullptr);
  answerTaps(play_, &AudioPlayer::playMusic);
  if (audio_) audio_->stop();
  timerSource_.cancel();
  // Zeroed before moveBar, which derives the width from it and so shrinks the bar to 4; the bar
  // stays visible.
  counter_ = 0;
  moveBar();
  stash_.to(play_, {.alpha = 1}, kFadeMs);
}

void AudioPlayer::updateProgress() {
  setCounter(counter_ + kTickMs);
  moveBar();
}

// The first step comes with the touch and each one books the next, so a hold of 500 ms makes three
// steps, 27 s in all.
void AudioPlayer::seekStep(Direction d) {
  // Before the first play and after the end there is nothing to move.
  if (!channelInUse()) return;
  setCounter(counter_ + (d == Direction::Forward ? kSeekStepMs : -kSeekStepMs));
  // The audio gets the limited counter, so the two agree: a step back from 5 s seeks to 0, not to
  // -4 s.
  audio_->seek(counter_);
  moveBar();
  // The flag decides here whether another step follows: the step already scheduled when the
  // finger lifts still runs, and schedules no further one.
  if (held(d)) stash_.after(kSeekRepeatMs, ticket_.guardPage([this, d] { seekStep(d); }));
}

}  // namespace mivara
