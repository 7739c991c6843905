#include "exercises/audio/AudioExerciseScreen.h"

#include "app/App.h"
#include "app/frame/Helpers.h"
#include "app/state/ScreenIds.h"
#include "exercises/ExerciseFrame.h"
#include "exercises/ExerciseSave.h"
#include "exercises/ExerciseSignInCheck.h"

namespace mivara {

namespace {

// The mark-done row under the player, on a device whose `topY` is 0.
constexpr double kRowCheckboxX = 20, kRowCheckboxY = 370;
constexpr double kRowTextX = 50, kRowTextWidth = 160, kRowTextHeight = 36, kRowTextCentreY = 384;
constexpr double kRowButtonX = 230, kRowButtonY = 366, kRowButtonWidth = 65, kRowButtonHeight = 34;

}  // namespace

AudioExercise AudioExerciseScreen::ademfocus() {
  return {screens::kAdemfocus,
          "Ademfocus",
          {{"introductie", 79}, {"infoentips", 79}, {"luisteren", 66}},
          {{"images/ademfocus_a.png", 307, 347}},
          {{"images/ademfocus_b.png", 304, 740}},
          {"images/ademfocus_c.png", 303, 75},
          "sounds/ademfocus.mp3",
          0,
          Call::AddAdemfocus,
          &AudioExerciseScreen::saveAdemfocus,
          0.8};
}

AudioExercise AudioExerciseScreen::bodyscan() {
  return {screens::kBodyscan,
          "Bodyscan",
          {{"introductie", 79}, {"infoentips", 79}, {"luisteren", 66}},
          {{"images/bodyscan_a.png", 312, 408}},
          // The two pictures of the second page touch.
          {{"images/bodyscan_b.png", 304, 504}, {"images/bodyscan_b_2.png", 304, 304}},
          {"images/bodyscan_c.png", 303, 75},
          "sounds/bodyscan.mp3",
          0,
          Call::AddBodyscan,
          &AudioExerciseScreen::saveBodyscan,
          0.8};
}

AudioExercise AudioExerciseScreen::dwarreloefening() {
  return {screens::kDwarreloefening,
          "Dwarreloefening",
          {{"introductie", 79}, {"meerinfo", 67}, {"luisteren", 66}},
          {{"images/dwarreloefening_a.png", 303, 406}},
          {{"images/dwarreloefening_b.png", 303, 303}},
          {"images/dwarreloefening_c.png", 303, 97},
          "sounds/dwarreloefening.mp3",
          // Below its taller heading.
          20,
          Call::AddDwarreloefening,
          &AudioExerciseScreen::saveDwarreloefening,
          0.2};
}

SceneFrameParams AudioExerciseScreen::frameParams(const AudioExercise& exercise) {
  SceneFrameParams p = ExerciseFrame::tabbed(exercise.title, exercise.tabs);
  p.tabHandler.stopsAudio = true;
  p.scroller = ExerciseFrame::firmScroller();
  p.scroller.friction = exercise.friction;
  return p;
}

void AudioExerciseScreen::registerAll(App& app) {
  for (const AudioExercise& exercise : {ademfocus(), bodyscan(), dwarreloefening()}) {
    app.engine().scenes().registerScene(exercise.id, [&app, exercise] {
      return std::make_unique<AudioExerciseScreen>(app, exercise);
    });
  }
}

AudioExerciseScreen::AudioExerciseScreen(App& app, AudioExercise exercise)
    : SceneFrame(app, frameParams(exercise)), exercise_(std::move(exercise)) {}

// A stream still open here (the app ended while the screen was shown) goes with the audio
// layer, which may already be gone, so nothing is asked of it.
AudioExerciseScreen::~AudioExerciseScreen() = default;

engine::Audio* AudioExerciseScreen::audio() const {
  return app().engine().audio();
}

double AudioExerciseScreen::layOutPage(int tab, double cursor) {
  // Whatever page was built before goes with its player; the stream stays open until the
  // listening page is built again.
  player_.reset();
  markDone_.reset();
  switch (tab) {
    case 1:
      return PicturePage::layOut(content(), exercise_.introduction, cursor);
    case 2:
      return PicturePage::layOut(content(), exercise_.information, cursor);
    case 3:
      return layOutListeningPage(cursor);
    default:
      return cursor;
  }
}

double AudioExerciseScreen::layOutListeningPage(double cursor) {
  releaseStream();
  if (engine::Audio* a = audio()) audioFile_ = a->openStream(exercise_.audioFile);

  const double end =
      PicturePage::layOut(content(), {exercise_.heading}, cursor,
                          {.x = kHeadingX, .gapAfter = kHeadingGapAfter, .keepsPosition = false});

  const double shift = exercise_.playerShift;
  player_ = std::make_unique<AudioPlayer>(app(), stash(), *content().group(), audio(), audioFile_,
                                          ticket(), pageCoordinates(), shift);

  MarkDoneRowSpec row;
  row.buttonStem = kDoneButton;
  row.buttonX = kRowButtonX;
  row.buttonY = pageY(kRowButtonY + shift);
  row.buttonWidth = kRowButtonWidth;
  row.buttonHeight = kRowButtonHeight;
  row.checkboxX = kRowCheckboxX;
  row.checkboxY = pageY(kRowCheckboxY + shift);
  row.textX = kRowTextX;
  row.textWidth = kRowTextWidth;
  row.textHeight = kRowTextHeight;
  row.textCentreY = pageY(kRowTextCentreY + shift);
  markDone_ = std::make_unique<MarkDoneRow>(app(), *content().group(), row,
                                            [this] { (this->*exercise_.save)(); });
  // The drag surface reaches to below the heading; the player below it is still in the
  // page's bounds, so the page can be dragged to it.
  return end;
}

void AudioExerciseScreen::stopAllAudio() {
  if (engine::Audio* a = audio()) a->stopAll();
}

void AudioExerciseScreen::releaseStream() {
  if (engine::Audio* a = audio(); a && audioFile_) a->release(audioFile_);
  audioFile_ = {};
}

void AudioExerciseScreen::afterLeave() {
  // Silence first; the completion this queues finds the page gone and changes nothing.
  stopAllAudio();
  player_.reset();
  releaseStream();
}

void AudioExerciseScreen::save() {
  if (!markDone_) return;
  if (player_ && player_->channelInUse()) player_->pauseMusic();
  engine::Engine& engine = app().engine();
  if (!ExerciseSignInCheck::passes(app(), [&engine] { hideKeyboard(engine); })) return;
  // The flag goes out with the call and picks the confirmation.
  const bool moodwall = markDone_->isTicked();
  ExerciseSave::send(app(), exercise_.call, {{"moodwall", ExerciseSave::moodwallField(moodwall)}},
                     ExerciseSave::confirmationFor(moodwall));
}

bool AudioExerciseScreen::holdsUnfinishedWork() const {
  return !isLeft() && player_ && player_->channelInUse();
}

void AudioExerciseScreen::onSuspend() {
  if (holdsUnfinishedWork()) player_->pauseMusic();
}

}  // namespace mivara
