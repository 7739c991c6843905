// The listening page's player on the virtual clock: play, pause and resume with the counter,
// hold-to-seek, the ends of the track, the end of the guidance, and the audio stopping when a
// tab is chosen or the screen is left.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/app/AudioExerciseTest.h"

namespace mivaratest {
namespace {

using mivara::AudioPlayer;

class AudioExercisePlayerTest : public AudioExerciseTest {
 protected:
  // The bar's width for a counter, as the track shows it.
  double widthFor(double counterMs) {
    return std::max(AudioPlayer::kBarMinWidth,
                    AudioPlayer::kTrackWidth * counterMs / static_cast<double>(duration()));
  }
  // Playing, then paused at once: the counter at 0 and no tick to come.
  void pausedAtStart() {
    tapPlayPause();
    wait(100);
    tapPlayPause();
    ASSERT_TRUE(audio().paused());
    ASSERT_EQ(player().counterMs(), 0);
  }
};

TEST_P(AudioExercisePlayerTest, PlaysPausesAndResumesWithTheCounterOnTheVirtualClock) {
  openListeningPage();
  EXPECT_FALSE(audio().channelInUse());
  EXPECT_FALSE(player().progressBar()->isVisible());
  EXPECT_EQ(audio().nameOf(exercise().audioFile()), GetParam().sound);

  tapPlayPause();
  EXPECT_TRUE(audio().playing());
  EXPECT_EQ(audio().currentStream(), exercise().audioFile());
  EXPECT_TRUE(player().progressBar()->isVisible());
  wait(3000);
  EXPECT_EQ(player().counterMs(), 3000);
  EXPECT_DOUBLE_EQ(audio().positionMs(), 3000);
  wait(200);
  EXPECT_DOUBLE_EQ(barWidth(), widthFor(3000));
  EXPECT_EQ(player().playSymbol()->alpha(), 0) << "the pause symbol shows while playing";

  // Paused half-way to the next tick: the counter keeps its value, the half second is not
  // counted, and the next tick comes a full second after the resume.
  wait(300);
  tapPlayPause();
  EXPECT_TRUE(audio().paused());
  EXPECT_FALSE(player().progressTimerRunning());
  wait(2000);
  EXPECT_EQ(player().counterMs(), 3000);
  EXPECT_DOUBLE_EQ(audio().positionMs(), 3500);
  EXPECT_EQ(player().playSymbol()->alpha(), 1);

  tapPlayPause();
  EXPECT_TRUE(audio().playing());
  wait(999);
  EXPECT_EQ(player().counterMs(), 3000);
  wait(1);
  EXPECT_EQ(player().counterMs(), 4000);
  EXPECT_DOUBLE_EQ(audio().positionMs(), 4500);
}

// A press seeks once at its start, once for each full 200 ms it lasts, and once more after the
// finger lifts; the counter, the playback and the bar move together.
TEST_P(AudioExercisePlayerTest, HoldingABackOrForwardButtonRepeatsItsStepUntilReleased) {
  openListeningPage();
  // Before the first play the buttons do nothing.
  hold("audio_forward", 500);
  wait(400);
  EXPECT_EQ(player().counterMs(), 0);
  EXPECT_FALSE(player().progressBar()->isVisible());

  pausedAtStart();
  struct Case {
    const char* button;
    double holdMs;
    int steps;  // signed: back steps count down
  };
  const Case cases[] = {
      {"audio_forward", 0, 2},    // the shortest tap: 18 s
      {"audio_forward", 500, 4},  // steps at 0, 200 and 400 ms, and the one due at 600
      {"audio_forward", 900, 6},  // 0 to 800 ms, and the one due at 1000
      {"audio_back", 500, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " held " + std::to_string(c.holdMs) + " ms");
    const double before = player().counterMs();
    hold(c.button, c.holdMs);
    EXPECT_FALSE(player().held(AudioPlayer::Direction::Forward));
    EXPECT_FALSE(player().held(AudioPlayer::Direction::Back));
    wait(1000);  // nothing follows the step after the release
    const double expected = before + c.steps * AudioPlayer::kSeekStepMs;
    EXPECT_EQ(player().counterMs(), expected);
    EXPECT_DOUBLE_EQ(audio().positionMs(), expected);
    EXPECT_DOUBLE_EQ(barWidth(), widthFor(expected));
    EXPECT_TRUE(audio().paused()) << "a seek never changes the player's state";
  }
  // The resume plays on from where the steps left it.
  const double at = player().counterMs();
  tapPlayPause();
  wait(2000);
  EXPECT_DOUBLE_EQ(audio().positionMs(), at + 2000);
  EXPECT_EQ(player().counterMs(), at + 2000);
}

// The counter never leaves the track: back past the start holds it at 0; forward past the end
// holds it at the duration, which ends the playback and resets the player.
TEST_P(AudioExercisePlayerTest, SeekingPastEitherEndStaysOnTheTrack) {
  openListeningPage();
  tapPlayPause();
  wait(1000);
  hold("audio_back", 0);
  wait(AudioPlayer::kSeekRepeatMs);  // the second step
  EXPECT_EQ(player().counterMs(), 0);
  EXPECT_DOUBLE_EQ(audio().positionMs(), 0);
  EXPECT_DOUBLE_EQ(barWidth(), AudioPlayer::kBarMinWidth);
  EXPECT_TRUE(audio().playing());

  const auto at = screen().findName("audio_forward")->centreWithin(screen().visibleArea());
  run.harness.host().touch(engine::TouchPhase::Began, at.x, at.y, kFinger);
  double widest = 0;
  const int enoughSteps = static_cast<int>(duration() / AudioPlayer::kSeekStepMs) + 5;
  for (int i = 0; i < enoughSteps && audio().channelInUse(); ++i) {
    EXPECT_LE(player().counterMs(), duration());
    EXPECT_LE(player().barTargetWidth(), AudioPlayer::kTrackWidth);
    widest = std::max(widest, barWidth());
    wait(AudioPlayer::kSeekRepeatMs);
  }
  run.harness.host().touch(engine::TouchPhase::Ended, at.x, at.y, kFinger);
  EXPECT_FALSE(audio().channelInUse()) << "the steps never reached the end";
  EXPECT_LE(widest, AudioPlayer::kTrackWidth);
  EXPECT_GT(widest, AudioPlayer::kTrackWidth - 10);
  wait(400);
  EXPECT_EQ(player().counterMs(), 0);
  EXPECT_DOUBLE_EQ(barWidth(), AudioPlayer::kBarMinWidth);
  EXPECT_TRUE(player().progressBar()->isVisible());
  EXPECT_FALSE(player().progressTimerRunning());
}

// At the end of the guidance the player is back at its start, the bar at its minimum and still
// shown, and the next play starts from the beginning.
TEST_P(AudioExercisePlayerTest, TheEndOfTheGuidanceResetsThePlayer) {
  openListeningPage();
  tapPlayPause();
  wait(5000);
  // As far as a person who listened all along would have got.
  audio().setPositionMs(static_cast<double>(duration()) - 1500);
  wait(1499);
  EXPECT_TRUE(audio().playing());
  wait(1);
  EXPECT_FALSE(audio().channelInUse());
  wait(250);  // the completion's turn, then the fades
  EXPECT_EQ(player().counterMs(), 0);
  EXPECT_DOUBLE_EQ(barWidth(), AudioPlayer::kBarMinWidth);
  EXPECT_TRUE(player().progressBar()->isVisible());
  EXPECT_FALSE(player().progressTimerRunning());
  EXPECT_EQ(player().playSymbol()->alpha(), 1);
  EXPECT_EQ(audio().nameOf(exercise().audioFile()), GetParam().sound) << "the stream stays open";

  tapPlayPause();
  EXPECT_TRUE(audio().playing());
  EXPECT_DOUBLE_EQ(audio().positionMs(), 0);
  wait(1000);
  EXPECT_EQ(player().counterMs(), 1000);
}

TEST_P(AudioExercisePlayerTest, ChoosingATabOrLeavingStopsTheAudio) {
  openListeningPage();
  tapPlayPause();
  wait(2500);
  const engine::AudioStream first = exercise().audioFile();
  ASSERT_TRUE(run.chooseTab("introductie"));
  EXPECT_FALSE(audio().channelInUse()) << "silent at once";
  EXPECT_EQ(exercise().pageToShow(), 1);
  EXPECT_EQ(exercise().player(), nullptr);

  // Back on the listening page: a fresh player and a fresh stream.
  ASSERT_TRUE(run.chooseTab("luisteren"));
  EXPECT_EQ(player().counterMs(), 0);
  EXPECT_FALSE(player().progressBar()->isVisible());
  EXPECT_NE(exercise().audioFile(), first);
  EXPECT_EQ(audio().nameOf(first), "") << "the earlier stream was released";

  wait(600);
  tapPlayPause();
  wait(1500);
  const engine::AudioStream playing = exercise().audioFile();
  app().navigation().menuLoadScene("moodwall");
  wait(350);
  EXPECT_FALSE(audio().channelInUse());
  EXPECT_EQ(audio().nameOf(playing), "") << "leaving frees the stream";
  wait(500 + 1000);
  EXPECT_EQ(screen().scene(), "moodwall");
}

// The guidance of each exercise plays to its end on the virtual clock, the counter following it.
TEST_P(AudioExercisePlayerTest, PlaysTheWholeGuidance) {
  openListeningPage();
  tapPlayPause();
  const long long d = duration();
  wait(static_cast<double>(d) - 1);
  EXPECT_TRUE(audio().playing());
  EXPECT_EQ(player().counterMs(), (d - 1) / 1000 * 1000);
  wait(1);
  EXPECT_FALSE(audio().channelInUse());
  wait(0);
  EXPECT_EQ(player().counterMs(), 0);
}

INSTANTIATE_TEST_SUITE_P(AllThree, AudioExercisePlayerTest, testing::ValuesIn(kAudioMembers),
                         audioMemberName);

}  // namespace
}  // namespace mivaratest
