// "klaar" on the listening page: the form sent with the mood-wall flag, the audio paused first,
// the answer read (the confirmation only for a stored result), and the result on the wall.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/app/AudioExerciseTest.h"

namespace mivaratest {
namespace {

using standin::FaultKind;

constexpr const char* kSavedOnBoard = SignedInExerciseScreen::kSavedOnBoard;
constexpr const char* kSavedOnWall = SignedInExerciseScreen::kSavedOnWall;

class AudioExerciseSaveTest : public AudioExerciseTest {
 protected:
  void pressKlaar() { ASSERT_TRUE(person().tapName("markDoneButton")) << screen().describe(); }
  void saveAndWait() {
    pressKlaar();
    ASSERT_TRUE(person().waitForNetwork());
  }
  std::vector<standin::LoggedRequest> saves() { return run.added(GetParam().script); }
};

// With and without the tick: the form in the call's order, the post it becomes (on the board,
// and on the wall only when ticked) and the confirmation that names where it stands.
TEST_P(AudioExerciseSaveTest, KlaarSendsTheMoodWallFlagAndConfirmsWhereTheResultStands) {
  openListeningPage();
  for (const bool ticked : {false, true}) {
    SCOPED_TRACE(ticked ? "ticked" : "not ticked");
    run.service().requests().clear();
    const auto before = run.service().stored().posts().size();
    if (ticked) {
      ASSERT_TRUE(person().tapName("markDoneCheckbox"));
    }
    EXPECT_TRUE(saves().empty()) << "a tick sends nothing";
    saveAndWait();

    ASSERT_EQ(saves().size(), 1u);
    const standin::LoggedRequest sent = saves()[0];
    EXPECT_EQ(sent.fieldNames(),
              (std::vector<std::string>{"action", "sessionid", "uniqueuserid", "moodwall"}));
    EXPECT_EQ(sent.field("action"), "add");
    EXPECT_EQ(sent.field("sessionid"), app().profiel().profiel_SessieId);
    EXPECT_EQ(sent.field("uniqueuserid"), run.user.uniqueuserid);
    EXPECT_EQ(sent.field("moodwall"), ticked ? "1" : "0");
    EXPECT_EQ(run.alertText(), ticked ? kSavedOnWall : kSavedOnBoard);
    EXPECT_FALSE(screen().indicatorShown());

    const auto posts = run.service().stored().posts();
    ASSERT_EQ(posts.size(), before + 1);
    EXPECT_EQ(posts.back().userId, run.user.id);
    EXPECT_EQ(posts.back().exerciseType, GetParam().exerciseType);
    EXPECT_EQ(posts.back().privately, !ticked);
    ASSERT_TRUE(person().pressAlertButton("OK"));
  }

  // The ticked one shows on the mood wall as an exercise post of the exercise's type.
  EXPECT_TRUE(run.moodwallShowsOneExerciseCard(GetParam().exerciseType));
}

TEST_P(AudioExerciseSaveTest, KlaarPausesTheGuidanceFirstAndLeavesItPaused) {
  openListeningPage();
  tapPlayPause();
  wait(2000);
  run.service().faults().add(GetParam().script, "add", {FaultKind::Hold});
  pressKlaar();
  ASSERT_TRUE(run.service().faults().waitUntilHeld(GetParam().script, "add"));
  EXPECT_TRUE(audio().paused()) << "paused before the request goes out";
  EXPECT_TRUE(screen().indicatorShown());
  wait(250);
  EXPECT_EQ(player().playSymbol()->alpha(), 1);
  run.service().faults().release(GetParam().script, "add");
  ASSERT_TRUE(person().waitForNetwork());
  ASSERT_TRUE(person().pressAlertButton("OK"));

  // Pressed again while paused, it stays paused; playing on resumes where it stood.
  const double at = audio().positionMs();
  saveAndWait();
  EXPECT_TRUE(audio().paused());
  ASSERT_TRUE(person().pressAlertButton("OK"));
  tapPlayPause();
  EXPECT_TRUE(audio().playing());
  EXPECT_DOUBLE_EQ(audio().positionMs(), at);
}

TEST_P(AudioExerciseSaveTest, ConfirmsOnlyAStoredResultAndTellsEveryFailure) {
  openListeningPage();
  run.expectSaveOutcomes(
      GetParam().script, [this] { saveAndWait(); },
      "Inloggen / Voordat je de oefeningen kunt doen moet je eerst inloggen / OK", "OK");
}

INSTANTIATE_TEST_SUITE_P(AllThree, AudioExerciseSaveTest, testing::ValuesIn(kAudioMembers),
                         audioMemberName);

}  // namespace
}  // namespace mivaratest
