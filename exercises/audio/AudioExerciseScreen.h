#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/calls/CallTable.h"
#include "app/frame/PicturePage.h"
#include "app/frame/SceneFrame.h"
#include "engine/platform/Audio.h"
#include "exercises/MarkDoneRow.h"
#include "exercises/audio/AudioPlayer.h"

namespace mivara {

class AudioExerciseScreen;

// What one audio exercise has of its own; everything else the three share.
struct AudioExercise {
  std::string id;
  std::string title;
  std::vector<TabSpec> tabs;
  std::vector<PagePicture> introduction;  // tab 1
  std::vector<PagePicture> information;   // tab 2
  PagePicture heading;                    // tab 3, above the player
  std::string audioFile;
  // How far the player and the mark-done row lie below their usual place.
  double playerShift = 0;
  Call call;
  // The save handler by its own name.
  void (AudioExerciseScreen::*save)();
  double friction = 0.8;
};

// "Ademfocus", "Bodyscan" and "Dwarreloefening": two reading pages and a listening page that
// plays the exercise's spoken guidance, streamed from its file, with the mark-done row under the
// player. "klaar" reports the exercise with the mood-wall flag and tells whether it was stored.
//
// The screen owns the stream: opened when the listening page is built, released when that page
// is built again or the screen is left. Choosing a tab or leaving stops the audio at once.
class AudioExerciseScreen : public SceneFrame {
 public:
  static constexpr const char* kDoneButton = "images/buttons/klaar";
  static constexpr double kHeadingX = 5;
  static constexpr double kHeadingGapAfter = 20;

  static AudioExercise ademfocus();
  static AudioExercise bodyscan();
  static AudioExercise dwarreloefening();
  static SceneFrameParams frameParams(const AudioExercise& exercise);
  // Registers the three screens.
  static void registerAll(App& app);

  AudioExerciseScreen(App& app, AudioExercise exercise);
  ~AudioExerciseScreen() override;

  void saveAdemfocus() { save(); }
  void saveBodyscan() { save(); }
  void saveDwarreloefening() { save(); }

  const AudioExercise& exercise() const { return exercise_; }
  // The listening page's player and mark-done row, while that page is built.
  AudioPlayer* player() const { return player_.get(); }
  MarkDoneRow* markDoneRow() const { return markDone_.get(); }
  // The stream the screen holds open; empty before the listening page and after leaving.
  engine::AudioStream audioFile() const { return audioFile_; }

  // The guidance was started and has not come to its end (it plays or is paused).
  bool holdsUnfinishedWork() const override;
  // The guidance pauses, and stays paused when the app comes back: the user goes on with play.
  void onSuspend() override;

 protected:
  double layOutPage(int tab, double cursor) override;
  void stopAllAudio() override;
  void afterLeave() override;

 private:
  double layOutListeningPage(double cursor);
  void releaseStream();
  void save();
  engine::Audio* audio() const;

  AudioExercise exercise_;
  engine::AudioStream audioFile_;
  std::unique_ptr<AudioPlayer> player_;
  std::unique_ptr<MarkDoneRow> markDone_;
};

}  // namespace mivara
