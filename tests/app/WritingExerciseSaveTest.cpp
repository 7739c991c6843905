// Saving a writing exercise: the checks before anything is sent, the fields sent, the answer's
// reading (the confirmation only for a stored result) and the exercise post the result becomes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/WritingExerciseTest.h"

namespace mivaratest {
namespace {

using standin::FaultKind;

constexpr const char* kSavedOnBoard = "Opgeslagen / De oefening is op je prikbord opgeslagen / OK";
constexpr const char* kSavedOnWall =
    "Opgeslagen / De oefening is op je prikbord en op de moodwall opgeslagen / OK";
constexpr const char* kNotSaved =
    "Fout / De oefening kon niet worden opgeslagen, controleer je internetverbinding. / OK";
constexpr const char* kNothingWritten = "Fout / Vul minstens 1 veld in. / OK";
constexpr const char* kSignIn =
    "Inloggen / Voordat je de oefeningen kunt doen moet je eerst inloggen / OK";

class WritingExerciseSaveTest : public WritingExerciseTest {
 protected:
  // Presses save and waits for what follows: the answer, where one was asked.
  void saveAndWait() {
    pressSave();
    ASSERT_TRUE(person().waitForNetwork());
  }
};

// What a person wrote, box by box ("" leaves a box alone; a box may be emptied on purpose),
// against what the save does.
TEST_P(WritingExerciseSaveTest, SendsEachBoxsOwnTextOrItsPlaceholderAfterTheChecks) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::size_t, std::string>> writes;
    bool signedOut;
    const char* alert;              // the alert instead of a save, or nullptr
    std::vector<std::string> sent;  // description1..3
  };
  const Case cases[] = {
      {"all three untouched", {}, false, kNothingWritten, {}},
      {"only placeholders: own placeholders typed back, one box emptied",
       {{1, "twee ..."}, {2, "... en drie"}, {0, ""}},
       false,
       kNothingWritten,
       {}},
      {"nothing written counts before the sign-in", {}, true, kNothingWritten, {}},
      {"a placeholder typed into another box is text of its own",
       {{0, "twee ..."}},
       false,
       nullptr,
       {"twee ...", "twee ...", "... en drie"}},
      {"one box",
       {{1, "Een wandeling in het bos"}},
       false,
       nullptr,
       {"Een ...", "Een wandeling in het bos", "... en drie"}},
      {"three boxes, with signs the form must carry unchanged",
       {{0, "Koffie & taart = feest"}, {1, "1+1 is twee"}, {2, "Zon op mijn gezicht\nheerlijk"}},
       false,
       nullptr,
       {"Koffie & taart = feest", "1+1 is twee", "Zon op mijn gezicht\nheerlijk"}},
      {"signed out after writing", {{2, "Een lief berichtje"}}, true, kSignIn, {}},
  };
  const mivara::SignedInAccount signedIn = mivara::SignedInAccount::of(app().profiel());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app().session().storeSignedInAccount(signedIn);
    openWritingPage();
    for (const auto& [i, text] : c.writes) write(i, text);
    // A session check on resume that was refused leaves the screen standing, signed out.
    if (c.signedOut) app().session().clearSessionState();
    service().requests().clear();
    saveAndWait();

    if (c.alert) {
      EXPECT_EQ(alertText(), c.alert);
      EXPECT_TRUE(saves().empty());
    } else {
      ASSERT_EQ(saves().size(), 1u);
      const standin::LoggedRequest sent = saves()[0];
      EXPECT_EQ(sent.fieldNames(),
                (std::vector<std::string>{"action", "sessionid", "uniqueuserid", "description1",
                                          "description2", "description3", "moodwall"}));
      EXPECT_EQ(sent.field("sessionid"), app().profiel().profiel_SessieId);
      EXPECT_EQ(sent.field("uniqueuserid"), user.uniqueuserid);
      EXPECT_EQ((std::vector<std::string>{sent.field("description1"), sent.field("description2"),
                                          sent.field("description3")}),
                c.sent);
      EXPECT_EQ(sent.field("moodwall"), "0");
      EXPECT_EQ(alertText(), kSavedOnBoard);
    }
    EXPECT_FALSE(screen().indicatorShown());
    ASSERT_TRUE(person().pressAlertButton("OK"));
    // Nothing on the page changes after a save.
    if (!c.alert) {
      EXPECT_EQ(box(c.writes[0].first).text(), c.writes[0].second);
    }
  }
}

// The stored result is an exercise post of the exercise's type: on the board always, and on the
// mood wall only with the box ticked, each with the result the exercise-result overlay asks for.
TEST_P(WritingExerciseSaveTest, TheTickedBoxPutsTheResultOnTheMoodWallAndNamesItInTheConfirmation) {
  for (const bool ticked : {true, false}) {
    SCOPED_TRACE(ticked ? "ticked" : "not ticked");
    const auto before = service().stored().posts().size();
    openWritingPage();
    write(0, ticked ? "Mijn zus belde" : "Soep van de buren");
    if (ticked) tick();
    EXPECT_EQ(exercise().markDoneRow()->isTicked(), ticked);
    saveAndWait();

    EXPECT_EQ(alertText(), ticked ? kSavedOnWall : kSavedOnBoard);
    ASSERT_EQ(saves().size(), 1u);
    EXPECT_EQ(saves()[0].field("moodwall"), ticked ? "1" : "0");

    const auto posts = service().stored().posts();
    ASSERT_EQ(posts.size(), before + 1);
    const standin::StoredPost& post = posts.back();
    EXPECT_EQ(post.userId, user.id);
    EXPECT_EQ(post.exerciseType, GetParam().exerciseType);
    EXPECT_EQ(post.privately, !ticked);
    std::optional<standin::StoredExercise> result;
    for (const auto& e : service().stored().exercises())
      if (e.id == post.exerciseId) result = e;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->type, GetParam().exerciseType);
    EXPECT_EQ(result->description1, ticked ? "Mijn zus belde" : "Soep van de buren");
    EXPECT_EQ(result->description2, "twee ...");
    EXPECT_EQ(result->description3, "... en drie");

    ASSERT_TRUE(person().pressAlertButton("OK"));
    // The box keeps its state after the save.
    EXPECT_EQ(exercise().markDoneRow()->isTicked(), ticked);
    service().requests().clear();
  }
}

// On the mood wall the ticked save shows as a card of an exercise post of the exercise's type;
// the one saved without the box stays off the wall.
TEST_P(WritingExerciseSaveTest, TheTickedResultShowsOnTheMoodWallAsAnExercisePost) {
  for (const bool ticked : {false, true}) {
    openWritingPage();
    write(0, ticked ? "Een kaartje van mijn collega" : "Alleen voor mijn prikbord");
    if (ticked) tick();
    saveAndWait();
    ASSERT_TRUE(person().pressAlertButton("OK"));
  }
  app().navigation().menuLoadScene("moodwall");
  wait(350 + 500 + 800);  // the change, then the feed's first load
  ASSERT_TRUE(person().waitForNetwork());
  wait(100);
  ASSERT_EQ(screen().scene(), "moodwall");

  const std::string picture =
      "images/oefeningen_gedaan_groot/" + std::to_string(GetParam().exerciseType) + ".png";
  int cards = 0;
  for (const ShownObject& o : screen().objects())
    if (o.name == "articleExercise") {
      ++cards;
      EXPECT_EQ(o.image, picture);
    }
  EXPECT_EQ(cards, 1) << screen().describe();
}

// The answer is read: only a stored result is confirmed; a failure says so.
TEST_P(WritingExerciseSaveTest, ConfirmsOnlyAStoredResultAndTellsEveryFailure) {
  struct Case {
    const char* what;
    std::optional<FaultKind> fault;
    bool wrongSession;
    const char* alert;
  };
  const Case cases[] = {
      {"no connection", FaultKind::DropConnection, false, kNotSaved},
      {"an empty answer", FaultKind::EmptyBody, false, kNotSaved},
      {"a refusal, told in the service's own words", std::nullopt, true,
       "Fout / Je bent niet meer ingelogd. Log opnieuw in. / OK"},
      {"an answer that is no JSON, with status 200", FaultKind::NonJsonBody, false, kSavedOnBoard},
      {"\"OK\" with status 500", FaultKind::ServerError, false, kSavedOnBoard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openWritingPage();
    write(1, "Een goed gesprek");
    if (c.fault) service().faults().add(GetParam().script, "add", {*c.fault});
    const mivara::SessionState signedIn = app().profiel();
    mivara::Session& session = app().session();
    if (c.wrongSession) session.takeSessionPair("verlopen", signedIn.profiel_UniqueUserId);
    saveAndWait();
    session.takeSessionPair(signedIn.profiel_SessieId, signedIn.profiel_UniqueUserId);

    EXPECT_EQ(alertText(), c.alert) << screen().describe();
    EXPECT_FALSE(screen().indicatorShown());
    ASSERT_TRUE(person().pressAlertButton("OK"));
    service().faults().clear();
  }
}

// The indicator shows while the save runs. The flag is taken when the save goes out, and the
// answer is told even after the box was unticked and the screen was left.
TEST_P(WritingExerciseSaveTest, TheAnswerConfirmsWhatWasSentAfterTheScreenWasLeft) {
  openWritingPage();
  write(2, "De zon scheen");
  tick();
  service().faults().add(GetParam().script, "add", {FaultKind::Hold});
  pressSave();
  ASSERT_TRUE(service().faults().waitUntilHeld(GetParam().script, "add"));
  EXPECT_TRUE(screen().indicatorShown());
  ASSERT_TRUE(person().tapName("markDoneCheckbox"));
  EXPECT_FALSE(exercise().markDoneRow()->isTicked());
  app().navigation().menuLoadScene("handigelinks");
  wait(350 + 500);
  ASSERT_EQ(screen().scene(), "handigelinks");

  service().faults().release(GetParam().script, "add");
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(alertText(), kSavedOnWall);
  EXPECT_FALSE(screen().indicatorShown());
  ASSERT_EQ(saves().size(), 1u);
  EXPECT_EQ(saves()[0].field("moodwall"), "1");
}

INSTANTIATE_TEST_SUITE_P(BothExercises, WritingExerciseSaveTest,
                         testing::Values(kCountYourBlessings, kDriePositieveDingen), memberName);

}  // namespace
}  // namespace mivaratest
