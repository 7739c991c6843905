// The mood meter's entry page: the ball dragged or tapped onto its steps, the circumstances box
// with its shift and its byte limit, the checks of the save and what every answer says, and the
// self-test link of page 2.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/DeviceProfiles.h"
#include "tests/app/MoodmeterTest.h"

namespace mivaratest {
namespace {

using mivara::MoodBall;
using mivara::MoodmeterScreen;
using standin::FaultKind;

constexpr const char* kSaved = "Opgeslagen / Je stemming is opgeslagen! / OK";
constexpr const char* kNotSaved =
    "Fout / De oefening kon niet worden opgeslagen, controleer je internetverbinding. / OK";
constexpr const char* kNoScore = "Hoe gaat het? / Geef eerst je stemming aan met een cijfer / OK";
constexpr const char* kSignIn =
    "Inloggen / Voordat je de oefeningen kunt doen moet je eerst inloggen / OK";

class MoodmeterEntryTest : public MoodmeterTest {
 protected:
  // A fresh entry page: the ball on its start, the box on its placeholder, the box unticked.
  void openEntryPage() {
    openTab(MoodmeterScreen::kEntryTab, "invullen");
    ASSERT_NE(meter().ball(), nullptr);
    ASSERT_EQ(meter().fields().size(), 1u);
  }
  MoodBall& ball() { return *meter().ball(); }
  double ballX() { return ball().bol()->x(); }
  // The line of the ball's centre, and a height in the tap strip above the ball.
  double ballY() { return topY() + MoodmeterScreen::kBallCentreY; }
  double stripY() { return topY() + 90 + MoodmeterScreen::kTapStripBelowTop + 1; }
  engine::NativeField& box() { return *meter().fields().at(0).field; }
  void tapBox() { person().tap(box().x() + box().width() / 2, box().y() + box().height() / 2); }
  // Any touch while editing lands on the shield.
  void touchShield() {
    person().tap(10, topY() + 60);
    waitForAnimation(200);
  }
  void write(const std::string& text) {
    tapBox();
    waitForAnimation(200);
    ASSERT_TRUE(person().type(text));
    touchShield();
  }
  void placeBallOn(int step) {
    person().drag(ballX(), ballY(), ballX() + (MoodBall::restX(step) + 3 - ballX()), ballY());
    waitForAnimation(MoodBall::kSnapMs);
  }
  void pressSave() {
    ASSERT_TRUE(person().tapName("markDoneButton")) << screen().describe();
    ASSERT_TRUE(person().waitForNetwork());
  }
  // The page objects that move with the box, by their y and the y they were built at.
  std::vector<std::pair<double, double>> movingObjects() {
    std::vector<std::pair<double, double>> out;
    for (const auto& child : meter().content().group()->children())
      if (child->hasYOrigineel()) out.emplace_back(child->y(), child->yOrigineel());
    return out;
  }
};

// Where the ball comes to rest after a touch, a drag or a tap, and the score that a save then
// sends; a tap outside the steps leaves it on its start, without a score.
TEST_P(MoodmeterEntryTest, TheBallRestsLeftOfTheStepItIsDroppedOnAndSavesThatStep) {
  engine::HeadlessHost& host = harness.host();
  struct Case {
    const char* what;
    std::function<void()> act;
    double restX;
    std::optional<int> score;  // none: the save asks for a score first
  };
  const double start = 161;
  const Case cases[] = {
      {"a touch without movement",
       [&] {
         host.touch(engine::TouchPhase::Began, start, ballY());
         host.touch(engine::TouchPhase::Ended, start, ballY());
       },
       147, 5},
      {"dropped on step 1", [&] { person().drag(start, ballY(), 42, ballY()); }, 39, 1},
      {"dropped on step 6", [&] { person().drag(start, ballY(), 177, ballY()); }, 174, 6},
      {"dropped on step 10", [&] { person().drag(start, ballY(), 285, ballY()); }, 282, 10},
      {"dragged past the low end, the finger leaving the ball",
       [&] {
         host.touch(engine::TouchPhase::Began, start, ballY());
         host.touch(engine::TouchPhase::Moved, 5, ballY() + 80);
         EXPECT_EQ(ballX(), MoodBall::xMin);
         EXPECT_EQ(ball().bol()->y(), ballY());
         host.touch(engine::TouchPhase::Ended, 5, ballY() + 80);
       },
       39, 1},
      {"dragged past the high end",
       [&] {
         host.touch(engine::TouchPhase::Began, start, ballY());
         host.touch(engine::TouchPhase::Moved, 318, ballY());
         EXPECT_EQ(ballX(), MoodBall::xMax);
         host.touch(engine::TouchPhase::Ended, 318, ballY());
       },
       282, 10},
      {"a tap at 100", [&] { person().tap(100, stripY()); }, 93, 3},
      {"a tap half-way between steps 1 and 2", [&] { person().tap(55.5, stripY()); }, 66, 2},
      {"a tap at 35, left of the steps", [&] { person().tap(35, stripY()); }, start, std::nullopt},
      {"a tap at 288, right of the steps", [&] { person().tap(288, stripY()); }, start,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openEntryPage();
    ASSERT_EQ(ball().xStart(), start);
    ASSERT_EQ(ballX(), start);
    c.act();
    waitForAnimation(MoodBall::kSnapMs);
    EXPECT_EQ(ballX(), c.restX);
    EXPECT_EQ(ball().bol()->y(), ballY());
    // The ball's touches are its own: the page did not move.
    EXPECT_EQ(meter().content().y(), 0);
    service().requests().clear();
    pressSave();
    if (c.score) {
      ASSERT_EQ(calls("add").size(), 1u);
      EXPECT_EQ(calls("add")[0].field("score"), std::to_string(*c.score));
      EXPECT_EQ(alertText(), kSaved);
    } else {
      EXPECT_TRUE(calls("add").empty());
      EXPECT_EQ(alertText(), kNoScore);
    }
    ASSERT_TRUE(person().pressAlertButton("OK"));
  }
}

// A drag that begins on the ball moves only the ball, however far the finger wanders; the same
// drag beside it moves the page.
TEST_P(MoodmeterEntryTest, ADragOnTheBallNeverMovesThePage) {
  openEntryPage();
  const bool pageScrolls = meter().scroller().rangeBottom() < 0;
  person().drag(161, ballY(), 177, ballY() - 150);
  waitForAnimation(MoodBall::kSnapMs);
  EXPECT_EQ(meter().content().y(), 0);
  EXPECT_EQ(ballX(), MoodBall::restX(6));
  if (pageScrolls) {
    person().drag(10, ballY(), 40, ballY() - 150);
    wait(100);
    EXPECT_LT(meter().content().y(), 0);
  }
}

// Editing puts the page back to y 0 and moves everything on it, the box included, up by 210;
// the shield brings it all back, and an emptied box gets its placeholder again.
TEST_P(MoodmeterEntryTest, TheBoxShiftsUpBy210AndComesBackWhenTheShieldIsTouched) {
  openEntryPage();
  const double boxY = topY() + MoodmeterScreen::kBoxY;
  EXPECT_EQ(box().y(), boxY);
  EXPECT_EQ(box().text(), MoodmeterScreen::kPlaceholder);
  const auto built = movingObjects();
  ASSERT_EQ(built.size(), 6u);  // the two pictures, the ball and the save row
  for (const auto& [y, origin] : built) EXPECT_EQ(y, origin);

  // Dragged up a little first by its question, where the page is taller than the screen.
  // (A page no taller than the screen springs back first.)
  person().drag(150, topY() + 320, 150, topY() + 290);
  wait(500);
  if (meter().scroller().rangeBottom() < 0) {
    ASSERT_LT(meter().content().y(), 0);
  }
  EXPECT_DOUBLE_EQ(box().y(), boxY + meter().content().y());

  tapBox();
  EXPECT_EQ(meter().content().y(), 0);
  EXPECT_EQ(box().text(), "");
  EXPECT_TRUE(meter().editingFlag());
  waitForAnimation(200);
  EXPECT_DOUBLE_EQ(box().y(), topY() + 135);
  for (const auto& [y, origin] : movingObjects())
    EXPECT_DOUBLE_EQ(y, origin + MoodmeterScreen::kShift);
  ASSERT_TRUE(person().type("Slecht geslapen, toch even gewandeld"));

  // The shield takes the touch: the tab beneath it is not chosen.
  ASSERT_TRUE(person().tapName("introductie"));
  EXPECT_EQ(screen().focusedField(), nullptr);
  EXPECT_FALSE(meter().editingFlag());
  waitForAnimation(200);
  EXPECT_EQ(meter().currentTab(), MoodmeterScreen::kEntryTab);
  EXPECT_EQ(box().y(), boxY);
  for (const auto& [y, origin] : movingObjects()) EXPECT_EQ(y, origin);
  EXPECT_EQ(box().text(), "Slecht geslapen, toch even gewandeld");

  // Emptied, it shows its placeholder again.
  tapBox();
  waitForAnimation(200);
  while (!box().text().empty()) ASSERT_TRUE(harness.engine().fields().backspace());
  EXPECT_EQ(box().text(), "");
  touchShield();
  EXPECT_EQ(box().text(), MoodmeterScreen::kPlaceholder);
}

// The box keeps at most 250 bytes, cut at the last whole character within them.
TEST_P(MoodmeterEntryTest, TheBoxKeeps250BytesAndCutsAtAWholeCharacter) {
  struct Case {
    std::string typed;
    std::string kept;
  };
  const std::string e = "\xC3\xA9";  // é, two bytes
  std::string twoByte;
  for (int i = 0; i < 126; ++i) twoByte += e;
  const Case cases[] = {
      {std::string(250, 'a'), std::string(250, 'a')},
      {std::string(251, 'a'), std::string(250, 'a')},
      {std::string(249, 'a') + e, std::string(249, 'a')},
      {twoByte, twoByte.substr(0, 250)},
  };
  for (const Case& c : cases) {
    openEntryPage();
    tapBox();
    waitForAnimation(200);
    harness.engine().fields().paste(c.typed);
    EXPECT_EQ(box().text(), c.kept);
    touchShield();
  }
}

// Signed out, editing answers with the sign-in alert at once and nothing moves; closing the
// alert takes the keyboard away.
TEST_P(MoodmeterEntryTest, SignedOutEditingAsksToSignInAndMovesNothing) {
  openEntryPage();
  app().session().clearSessionState();
  tapBox();
  EXPECT_EQ(alertText(), kSignIn);
  waitForAnimation(200);
  EXPECT_EQ(box().text(), MoodmeterScreen::kPlaceholder);
  EXPECT_EQ(box().y(), topY() + MoodmeterScreen::kBoxY);
  for (const auto& [y, origin] : movingObjects()) EXPECT_EQ(y, origin);
  ASSERT_TRUE(person().pressAlertButton("OK"));
  wait(0);
  EXPECT_EQ(screen().focusedField(), nullptr);
  touchShield();
  EXPECT_FALSE(meter().editingFlag());
  EXPECT_EQ(box().y(), topY() + MoodmeterScreen::kBoxY);
  EXPECT_EQ(box().text(), MoodmeterScreen::kPlaceholder);
}

// The checks of the save in their order, the fields sent, and what each answer says: only a
// stored mood is confirmed.
TEST_P(MoodmeterEntryTest, SavesAfterItsChecksAndConfirmsOnlyAStoredMood) {
  struct Case {
    const char* what;
    bool signedOut;
    std::optional<int> step;  // none: the ball stays on its start
    std::string written;      // "" leaves the box on its placeholder
    bool ticked;
    std::optional<FaultKind> fault;
    bool wrongSession;
    const char* alert;
    bool sent;
  };
  const Case cases[] = {
      {"signed out", true, 4, "", false, std::nullopt, false, kSignIn, false},
      {"signed out comes before the score", true, std::nullopt, "", false, std::nullopt, false,
       kSignIn, false},
      {"no score yet", false, std::nullopt, "Moe", false, std::nullopt, false, kNoScore, false},
      {"stored, with circumstances and the box ticked", false, 7, "Koffie & taart = 100% fijn",
       true, std::nullopt, false, kSaved, true},
      {"stored, without circumstances", false, 2, "", false, std::nullopt, false, kSaved, true},
      {"refused, in the service's own words", false, 5, "", false, std::nullopt, true,
       "Fout / Je bent niet meer ingelogd. Log opnieuw in. / OK", true},
      {"the connection dropped", false, 5, "", false, FaultKind::DropConnection, false, kNotSaved,
       true},
      {"an empty answer", false, 5, "", false, FaultKind::EmptyBody, false, kNotSaved, true},
      {"an answer that is no JSON, with status 200", false, 5, "", false, FaultKind::NonJsonBody,
       false, kSaved, true},
  };
  const mivara::SignedInAccount signedIn = mivara::SignedInAccount::of(app().profiel());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app().session().storeSignedInAccount(signedIn);
    openEntryPage();
    if (c.step) placeBallOn(*c.step);
    if (!c.written.empty()) write(c.written);
    if (c.ticked) {
      ASSERT_TRUE(person().tapName("markDoneCheckbox"));
    }
    if (c.signedOut) app().session().clearSessionState();
    if (c.fault) service().faults().add(kScript, "add", {*c.fault});
    if (c.wrongSession) app().session().takeSessionPair("verlopen", signedIn.row.uniqueuserid);
    const auto storedBefore = service().stored().exercises().size();
    service().requests().clear();
    pressSave();

    EXPECT_EQ(alertText(), c.alert) << screen().describe();
    EXPECT_FALSE(screen().indicatorShown());
    ASSERT_EQ(calls("add").size(), c.sent ? 1u : 0u);
    if (c.sent) {
      const standin::LoggedRequest sent = calls("add")[0];
      EXPECT_EQ(sent.fieldNames(), (std::vector<std::string>{"action", "sessionid", "uniqueuserid",
                                                             "moodwall", "score", "description"}));
      EXPECT_EQ(sent.field("uniqueuserid"), user.uniqueuserid);
      EXPECT_EQ(sent.field("moodwall"), c.ticked ? "1" : "0");
      EXPECT_EQ(sent.field("score"), std::to_string(*c.step));
      EXPECT_EQ(sent.field("description"), c.written);
    }
    if (std::string(c.alert) == kSaved && !c.fault) {
      const auto stored = service().stored().exercises();
      ASSERT_EQ(stored.size(), storedBefore + 1);
      EXPECT_EQ(stored.back().type, 7);
      EXPECT_EQ(stored.back().score, *c.step);
      EXPECT_EQ(stored.back().description, c.written);
    }
    ASSERT_TRUE(person().pressAlertButton("OK"));
    service().faults().clear();
  }
}

// Nothing on the page changes after a save, and saving again sends another entry.
TEST_P(MoodmeterEntryTest, AFurtherSaveSendsAnotherEntry) {
  openEntryPage();
  placeBallOn(8);
  write("Een mooie dag");
  const auto storedBefore = service().stored().exercises().size();
  for (int i = 0; i < 2; ++i) {
    pressSave();
    EXPECT_EQ(alertText(), kSaved);
    ASSERT_TRUE(person().pressAlertButton("OK"));
    EXPECT_EQ(ballX(), MoodBall::restX(8));
    EXPECT_EQ(box().text(), "Een mooie dag");
  }
  EXPECT_EQ(calls("add").size(), 2u);
  EXPECT_EQ(service().stored().exercises().size(), storedBefore + 2);
}

// The zone over the link on page 2 opens the self-test through the login gate.
TEST_P(MoodmeterEntryTest, TheLinkOnPage2OpensTheSelfTest) {
  chooseTab("infoentips");
  const auto zone = screen().findName("zelftestlink");
  ASSERT_TRUE(zone);
  EXPECT_EQ(zone->bounds.xMin, 218);
  EXPECT_NEAR(zone->bounds.yMin, topY() + 381, 0.01);
  ASSERT_TRUE(person().tapName("zelftestlink"));
  wait(300);
  EXPECT_EQ(screen().scene(), MoodmeterScreen::kId);
  wait(50 + 500);
  EXPECT_EQ(screen().scene(), "zelftest");
}

// The ball starts in the middle of the scale wherever the screen's edges lie, so touching it
// without moving saves 5 on a tablet as on a phone.
class MoodBallStartTest : public MoodmeterEntryTest {};

TEST_P(MoodBallStartTest, ATouchThatDoesNotMoveTheBallSavesFive) {
  openEntryPage();
  EXPECT_EQ(ballX(), 161);
  engine::HeadlessHost& host = harness.host();
  host.touch(engine::TouchPhase::Began, ballX(), ballY());
  host.touch(engine::TouchPhase::Ended, ballX(), ballY());
  waitForAnimation(MoodBall::kSnapMs);
  EXPECT_EQ(ballX(), 147);
  pressSave();
  ASSERT_EQ(calls("add").size(), 1u);
  EXPECT_EQ(calls("add")[0].field("score"), "5");
  EXPECT_EQ(alertText(), kSaved);
}

INSTANTIATE_TEST_SUITE_P(Devices, MoodBallStartTest,
                         testing::Values(DeviceProfiles::desktop(), DeviceProfiles::iPad()),
                         moodmeterDeviceName);

INSTANTIATE_TEST_SUITE_P(Phones, MoodmeterEntryTest,
                         testing::Values(DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()),
                         moodmeterDeviceName);

}  // namespace
}  // namespace mivaratest
