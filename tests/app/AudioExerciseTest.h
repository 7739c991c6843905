#pragma once

// The three audio exercises, each on the real app with the headless audio player, which plays
// the build's own guidance files on the virtual clock with their real length.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/backends/headless/HeadlessAudio.h"
#include "exercises/audio/AudioExerciseScreen.h"
#include "tests/app/SignedInExerciseScreen.h"

namespace mivaratest {

// What tells the three apart, as the tests see it.
struct AudioMember {
  const char* id;
  const char* script;
  const char* sound;
  int exerciseType;
  double shift;  // of the player and the mark-done row
};

inline const AudioMember kAudioMembers[] = {
    {"ademfocus", "ademfocus.php", "sounds/ademfocus.mp3", 1, 0},
    {"bodyscan", "bodyscan.php", "sounds/bodyscan.mp3", 2, 0},
    {"dwarreloefening", "dwarreloefening.php", "sounds/dwarreloefening.mp3", 5, 20},
};

inline void PrintTo(const AudioMember& member, std::ostream* os) {
  *os << member.id;
}

inline std::string audioMemberName(const testing::TestParamInfo<AudioMember>& info) {
  return info.param.id;
}

class AudioExerciseTest : public testing::TestWithParam<AudioMember> {
 protected:
  static constexpr int kFinger = 5;

  void SetUp() override { ASSERT_TRUE(run.open(GetParam().id)); }

  mivara::App& app() { return run.app(); }
  Person& person() { return run.person(); }
  const ScreenView& screen() { return run.screen(); }
  engine::HeadlessAudio& audio() { return run.harness.audio(); }
  void wait(double ms) { person().wait(ms); }

  mivara::AudioExerciseScreen& exercise() {
    auto* shown = dynamic_cast<mivara::AudioExerciseScreen*>(
        run.harness.engine().scenes().builtScene(GetParam().id));
    if (!shown) throw std::logic_error("the audio exercise is not built");
    return *shown;
  }
  mivara::AudioPlayer& player() {
    if (!exercise().player()) throw std::logic_error("no listening page: " + screen().describe());
    return *exercise().player();
  }
  long long duration() {
    const auto d = audio().durationMs(exercise().audioFile());
    if (!d) throw std::logic_error(std::string("no length for ") + GetParam().sound);
    return *d;
  }

  // The listening page, built afresh, with its controls faded in.
  void openListeningPage() {
    if (exercise().pageToShow() == 3) {
      ASSERT_TRUE(run.chooseTab("introductie"));
    }
    ASSERT_TRUE(run.chooseTab("luisteren"));
    wait(600);
  }
  // The play/pause control: the play symbol lies over the pause symbol, and a tap there reaches
  // whichever of the two shows.
  void tapPlayPause() { ASSERT_TRUE(person().tapName("audio_play")) << screen().describe(); }
  // Holds the back or forward button for a while, then lifts the finger.
  void hold(const char* button, double ms) {
    const auto shown = screen().findName(button);
    ASSERT_TRUE(shown) << screen().describe();
    const engine::Point at = shown->centreWithin(screen().visibleArea());
    run.harness.host().touch(engine::TouchPhase::Began, at.x, at.y, kFinger);
    wait(ms);
    run.harness.host().touch(engine::TouchPhase::Ended, at.x, at.y, kFinger);
    wait(0);
  }
  // Where the bar stands once its animation has run.
  double barWidth() { return player().progressBar()->width(); }

  SignedInExerciseScreen run;
};

}  // namespace mivaratest
