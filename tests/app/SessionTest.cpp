// The session check against the stand-in service: at start, at resume and for a typed sign-in,
// its outcomes in the app's state, the local account store, the alerts and the screen opened.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/account/Session.h"
#include "app/calls/Requests.h"
#include "app/navigation/Navigation.h"
#include "support/AppHarness.h"

namespace mivaratest {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using standin::FaultKind;

// Digested once and used for the seeded accounts, the stored row and the typed sign-in, so the
// three match. A test that wants a refusal digests another text instead.
const std::string kDigest = mivara::Requests::passwordDigest("geheim12");

// One phone with the service it talks to, and what the session tests look at.
class Phone {
 public:
  mivara::App& app() { return harness.app(); }
  Person& person() { return harness.person(); }
  const ScreenView& screen() { return harness.screen(); }
  standin::Service& service() { return harness.service(); }
  // Counts since the last clear() of the request log, not since the last launch: a test that
  // resumes twice after one start expects 1, 2 and then 3 checks.
  std::size_t sent(const std::string& action) {
    return service().requests().to("account.php", action).size();
  }

  // The password digest is fixed to kDigest, so a mismatch has to come from the stored row or from
  // what is typed, not from the seed.
  standin::SeededUser seedUser(const std::string& username = "anna",
                               const std::string& email = "anna@example.nl", bool active = true) {
    return service().seed().createUser(
        {username, email, kDigest, active, "Mijn bio", "profielfoto_1.jpg", ""});
  }

  // Restarts the app over a store that holds this account, active.
  void launchWithStoredAccount(const std::string& email = "anna@example.nl",
                               const std::string& digest = kDigest) {
    // The first launch makes the account store reachable; over a fresh store it sends no check.
    // The row can then be written, and the second launch is the one that reads it. The name and id
    // are stale on purpose: when a test later finds the seeded ones in the row, they came from the
    // userdata answer.
    harness.launch();
    ASSERT_TRUE(person().waitForNetwork());
    ASSERT_TRUE(
        app().session().accountStore().rewrite({"oude naam", "oud-id", email, digest, "", ""}));
    // Cleared between the two launches, so that sent() counts from the start under test. After the
    // second launch nothing is waited for: callers can still see the indicator or catch a held
    // check before they call settle().
    service().requests().clear();
    harness.launch();
  }

  // Lets the check and any screen change it started run to their end.
  void settle() {
    // The first wait ends the check and its userdata call, the pause lets a delayed screen change
    // happen, and the second wait ends what the newly opened screen requested. A failing ASSERT
    // leaves just this helper; the test itself goes on.
    ASSERT_TRUE(person().waitForNetwork());
    person().wait(1000);
    ASSERT_TRUE(person().waitForNetwork());
  }

  // Reads the whole table without a filter, so comparing with one expected row also proves that no
  // second row was left behind. The expected values follow the column order of the SELECT.
  Rows storedRow() {
    return harness.storeRows(
        "SELECT id, username, uniqueuserid, email, password, last_login, active_background, "
        "profile_photo, isActive FROM users");
  }
  // The two columns a sign-off changes: {"0", ""} after it, {"1", kDigest} while the account may
  // still be tried again.
  Rows activity() { return harness.storeRows("SELECT isActive, password FROM users"); }

  // Joins title, message and buttons into one line, such as "Fout / Controleer je
  // internetverbinding. / OK". No alert gives "", so a table of cases can expect silence with the
  // same comparison.
  std::string alertText() {
    const auto alert = screen().alert();
    if (!alert) return "";
    std::string text = alert->title + " / " + alert->message;
    for (const auto& b : alert->buttons) text += " / " + b;
    return text;
  }

  // Launching again restarts the app, while the store, the seeded users and the request log live
  // on. A test that needs a clean service and store needs a new Phone.
  AppHarness harness;
};

// Phone is a base class here so that the tests call its helpers unqualified.
class SessionTest : public ::testing::Test, public Phone {};

TEST_F(SessionTest, AFreshInstallSendsNothingAndOpensTheSignInScreen) {
  harness.launch();
  EXPECT_EQ(screen().scene(), "");  // nothing opens before the login gate's delay
  settle();
  EXPECT_EQ(screen().scene(), "profiel");
  EXPECT_EQ(service().requests().size(), 0u);
  EXPECT_EQ(app().profiel().profiel_Aangemeld, 0);
  EXPECT_TRUE(storedRow().empty());
}

TEST_F(SessionTest, AStoredActiveAccountSignsInAgainAndTheRowIsRewrittenFromUserData) {
  const auto user = seedUser();
  launchWithStoredAccount();
  // Looked at before any waiting: the check starts with the launch itself.
  EXPECT_TRUE(screen().indicatorShown());
  settle();

  ASSERT_EQ(sent("checkuser"), 1u);
  const auto check = service().requests().to("account.php", "checkuser")[0];
  EXPECT_EQ(check.field("email"), "anna@example.nl");
  EXPECT_EQ(check.field("password"), kDigest);
  // The second call of the chain: userdata goes out with the uniqueuserid that the checkuser
  // answer gave, not with the stale id from the row.
  ASSERT_EQ(sent("userdata"), 1u);
  EXPECT_EQ(service().requests().to("account.php", "userdata")[0].field("uniqueuserid"),
            user.uniqueuserid);

  EXPECT_EQ(screen().scene(), "prikbord");
  EXPECT_FALSE(screen().indicatorShown());
  EXPECT_FALSE(screen().alert()) << alertText();
  EXPECT_EQ(app().profiel().profiel_Aangemeld, 1);
  EXPECT_EQ(app().profiel().profiel_UserId, "1");
  EXPECT_EQ(app().profiel().profiel_Username, "anna");
  EXPECT_EQ(app().profiel().profiel_UniqueUserId, user.uniqueuserid);
  EXPECT_FALSE(app().profiel().profiel_SessieId.empty());
  EXPECT_EQ(app().profiel().profiel_Foto, "profielfoto_1.jpg");
  EXPECT_EQ(app().profiel().profiel_Bio, "Mijn bio");
  EXPECT_EQ(app().profiel().profiel_ActiveBackground, "1");  // "" in the answer
  // The empty background stays "" in the row, while the state above holds "1" for it: the fallback
  // is not written back.
  EXPECT_EQ(storedRow(), (Rows{{"1", "anna", user.uniqueuserid, "anna@example.nl", kDigest, "0", "",
                                "profielfoto_1.jpg", "1"}}));
}

// A plain TEST with a Phone per case, because a row, fault or alert left by one case would change
// the next.
TEST(SessionOutcomeTest, ACheckAtStartUpThatFailsEndsOnTheSignInScreen) {
  // NotActivated seeds an inactive user; OtherPassword leaves the seed alone and stores a
  // different digest in the row.
  enum class Account { Fine, NotActivated, OtherPassword };
  struct Case {
    const char* what;
    Account account;
    const char* failingAction;  // "" : nothing fails, the service refuses
    // Without a failing action this value is not used; the refusal cases fill in EmptyBody just to
    // complete the row.
    FaultKind fault;
    const char* alert;
    const char* body = "";  // the answer of a Body fault
  };
  const char* kNoConnection = "Fout / Controleer je internetverbinding. / OK";
  const Case cases[] = {
      {"not activated", Account::NotActivated, "", FaultKind::EmptyBody,
       "Inloggen / Je account is nog niet geactiveerd. / OK"},
      {"refused", Account::OtherPassword, "", FaultKind::EmptyBody,
       "Inloggen / De gegevens die je invoerde komen niet overeen / OK"},
      {"checkuser transport error", Account::Fine, "checkuser", FaultKind::DropConnection,
       kNoConnection},
      {"checkuser empty", Account::Fine, "checkuser", FaultKind::EmptyBody, ""},
      {"checkuser not JSON", Account::Fine, "checkuser", FaultKind::NonJsonBody,
       "Fout / Er kon geen verbinding tot stand worden gebracht. / OK"},
      // Every later call would go out with an empty pair, which the service refuses.
      {"checkuser OK without the session pair", Account::Fine, "checkuser", FaultKind::Body,
       "Fout / Er kon geen verbinding tot stand worden gebracht. / OK", R"({"status":"OK"})"},
      {"checkuser OK with a session pair that is not text", Account::Fine, "checkuser",
       FaultKind::Body, "Fout / Er kon geen verbinding tot stand worden gebracht. / OK",
       R"({"status":"OK","sessionid":12,"uniqueuserid":""})"},
      {"userdata transport error", Account::Fine, "userdata", FaultKind::DropConnection,
       kNoConnection},
      {"userdata empty", Account::Fine, "userdata", FaultKind::EmptyBody, ""},
      {"userdata not JSON", Account::Fine, "userdata", FaultKind::NonJsonBody, ""},
      // "OK" without the account's values would rewrite the row with an empty address.
      {"userdata OK without its values", Account::Fine, "userdata", FaultKind::Body, "",
       R"({"status":"OK"})"},
      {"userdata OK with a value of the wrong type", Account::Fine, "userdata", FaultKind::Body, "",
       R"({"status":"OK","username":"anna","email":7,"password":"x","bio":""})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Phone phone;
    phone.seedUser("anna", "anna@example.nl", c.account != Account::NotActivated);
    const bool refused = std::string(c.failingAction).empty();
    // Added before the launch, because the launch sends the check. The fault is good for one
    // request, and the first of the two launches sends none, so it hits the check of the second.
    if (!refused)
      phone.service().faults().add("account.php", c.failingAction,
                                   {c.fault, std::chrono::milliseconds(0), 1, c.body});
    phone.launchWithStoredAccount("anna@example.nl",
                                  c.account == Account::OtherPassword
                                      ? mivara::Requests::passwordDigest("anders12")
                                      : kDigest);
    phone.settle();
    EXPECT_EQ(phone.alertText(), c.alert);
    EXPECT_EQ(phone.app().profiel().profiel_Aangemeld, 0);
    EXPECT_FALSE(phone.screen().indicatorShown());
    EXPECT_EQ(phone.screen().scene(), "profiel");
    // A refusal is an answer about the account and signs it out. A failed or unusable answer says
    // nothing about the account, so the row must survive.
    if (refused) {
      // Signed out: the row inactive with its password blanked, the session state cleared.
      EXPECT_EQ(phone.activity(), (Rows{{"0", ""}}));
      EXPECT_EQ(phone.app().profiel().profiel_Email, "");
      EXPECT_EQ(phone.app().profiel().profiel_Password, "");
      EXPECT_EQ(phone.app().profiel().profiel_UserId, "");
      EXPECT_EQ(phone.sent("userdata"), 0u);
    } else {
      // The row stays active, so that the next start or resume tries again.
      EXPECT_EQ(phone.activity(), (Rows{{"1", kDigest}}));
      // Without a usable session pair the chain stops at checkuser. The userdata cases with a Body
      // fault are left out, since there the call did go out.
      if (c.fault == FaultKind::Body && std::string(c.failingAction) == "checkuser") {
        EXPECT_EQ(phone.sent("userdata"), 0u);
      }
    }
  }
}

TEST_F(SessionTest, AfterSignOffNothingIsSentAtTheNextStartAndALateAnswerChangesNothing) {
  seedUser();
  // Hold keeps the answer back until release(), which leaves room to sign off while the check is
  // still running.
  service().faults().add("account.php", "checkuser", {FaultKind::Hold});
  launchWithStoredAccount();
  ASSERT_TRUE(person().waitForNetworkUntil(
      [&] { return service().faults().heldCount("account.php", "checkuser") == 1; }));
  EXPECT_TRUE(screen().indicatorShown());

  app().session().UserLogOff();
  EXPECT_EQ(app().profiel().profiel_Aangemeld, 0);
  // Already true before the held answer is released: the sign-off does not wait for the network.
  EXPECT_EQ(activity(), (Rows{{"0", ""}}));
  // The released answer is a plain OK for a valid account. If it were still acted on, userdata
  // would follow and the account would be signed in again.
  service().faults().release("account.php", "checkuser");
  settle();
  // The answer of the check from before the sign-off only let the indicator go.
  EXPECT_FALSE(screen().indicatorShown());
  EXPECT_EQ(sent("userdata"), 0u);
  EXPECT_EQ(app().profiel().profiel_Aangemeld, 0);
  EXPECT_EQ(app().profiel().profiel_SessieId, "");
  EXPECT_EQ(activity(), (Rows{{"0", ""}}));

  service().requests().clear();
  // Launched directly, since launchWithStoredAccount() would write an active row again and hide
  // what the sign-off left.
  harness.launch();
  settle();
  EXPECT_EQ(screen().scene(), "profiel");
  EXPECT_EQ(service().requests().size(), 0u);
}

TEST_F(SessionTest, OnlyTheNewestOfTwoRunningChecksActsOnItsAnswer) {
  seedUser();
  auto& faults = service().faults();
  // The 2 holds both checks, the one at the start and the one at the resume, so that they overlap.
  faults.add("account.php", "checkuser", {FaultKind::Hold, {}, 2});
  launchWithStoredAccount();
  ASSERT_TRUE(person().waitForNetworkUntil(
      [&] { return faults.heldCount("account.php", "checkuser") == 1; }));
  harness.engine().raise(engine::AppEvent::Resume);
  ASSERT_TRUE(person().waitForNetworkUntil(
      [&] { return faults.heldCount("account.php", "checkuser") == 2; }));
  faults.release("account.php", "checkuser");
  settle();
  EXPECT_EQ(sent("checkuser"), 2u);
  // Both held answers arrive, yet one userdata call follows; with both acted on there would be
  // two.
  EXPECT_EQ(sent("userdata"), 1u);
  EXPECT_EQ(screen().scene(), "prikbord");
  EXPECT_FALSE(screen().indicatorShown());
}

TEST_F(SessionTest, AResumeKeepsTheScreenOnlyWhenTheMoodWallAskedForIt) {
  seedUser();
  launchWithStoredAccount();
  settle();
  ASSERT_EQ(screen().scene(), "prikbord");
  app().navigation().menuLoadScene("moodwall");
  person().wait(1000);
  ASSERT_EQ(screen().scene(), "moodwall");

  // The mood wall opened the photo picker: the resume that follows leaves it shown.
  app().nav().pageToGo = "moodwall";
  // Set by hand in place of the photo picker. The resume uses the flag up, which is why the second
  // resume below goes to the bulletin board.
  app().nav().resumeNewPost = true;
  harness.engine().raise(engine::AppEvent::Resume);
  settle();
  EXPECT_EQ(sent("checkuser"), 2u);
  EXPECT_FALSE(app().nav().resumeNewPost);
  EXPECT_EQ(app().nav().pageToGo, "moodwall");
  EXPECT_EQ(screen().scene(), "moodwall");

  // The next resume reopens the bulletin board.
  harness.engine().raise(engine::AppEvent::Resume);
  settle();
  EXPECT_EQ(sent("checkuser"), 3u);
  EXPECT_EQ(app().nav().pageToGo, "prikbord");
  EXPECT_EQ(screen().scene(), "prikbord");
}

TEST_F(SessionTest, AFailedCheckAtAResumeLeavesTheScreenShown) {
  seedUser();
  launchWithStoredAccount();
  settle();
  ASSERT_EQ(screen().scene(), "prikbord");

  // The same fault at a start gives the connection alert and the sign-in screen. At a resume the
  // user stays signed in and sees nothing of it.
  service().faults().add("account.php", "checkuser", {FaultKind::DropConnection});
  harness.engine().raise(engine::AppEvent::Resume);
  settle();
  EXPECT_EQ(alertText(), "");
  EXPECT_EQ(screen().scene(), "prikbord");
  EXPECT_EQ(app().profiel().profiel_Aangemeld, 1);

  // Refused at a resume: the alert over the screen shown, which stays, signed out.
  service().seed().setActive(1, false);
  harness.engine().raise(engine::AppEvent::Resume);
  settle();
  EXPECT_EQ(alertText(), "Inloggen / Je account is nog niet geactiveerd. / OK");
  EXPECT_EQ(screen().scene(), "prikbord");
  EXPECT_EQ(app().profiel().profiel_Aangemeld, 0);
  EXPECT_EQ(activity(), (Rows{{"0", ""}}));
}

TEST_F(SessionTest, ATypedSignInOpensTheMoodWallAndLeavesTheUserIdEmpty) {
  const auto user = seedUser();
  harness.launch();
  settle();
  ASSERT_EQ(screen().scene(), "profiel");
  service().requests().clear();

  app().nav().pageToGo = "moodwall";
  app().session().checkUserLogin("anna@example.nl", kDigest);
  // The call returns before the service has answered, so the state changes only once the network
  // has run.
  EXPECT_EQ(app().profiel().profiel_Aangemeld, 0);
  settle();
  EXPECT_EQ(screen().scene(), "moodwall");
  EXPECT_EQ(app().profiel().profiel_Aangemeld, 1);
  // Empty although the row below has id 1; a start from the stored row does fill it.
  EXPECT_EQ(app().profiel().profiel_UserId, "");
  EXPECT_EQ(storedRow(), (Rows{{"1", "anna", user.uniqueuserid, "anna@example.nl", kDigest, "0", "",
                                "profielfoto_1.jpg", "1"}}));

  // A wrong password on the sign-in screen: the alert, and the screen stays.
  app().session().UserLogOff();
  // Opened explicitly, so that the last expectation shows the refused sign-in staying on this
  // screen.
  app().navigation().menuLoadScene("profiel");
  settle();
  app().session().checkUserLogin("anna@example.nl", mivara::Requests::passwordDigest("fout1234"));
  settle();
  EXPECT_EQ(alertText(), "Inloggen / De gegevens die je invoerde komen niet overeen / OK");
  EXPECT_EQ(screen().scene(), "profiel");
}

TEST_F(SessionTest, ASecondUserReplacesTheFirstAndQuotesSurviveTheRoundTrip) {
  seedUser();
  // Both kinds of quote in the name and one in the address: unescaped in an SQL text, they would
  // end the string early.
  const auto second = seedUser("O'Neil \"Jo\"", "o'neil@example.nl");
  harness.launch();
  settle();
  app().session().checkUserLogin("anna@example.nl", kDigest);
  settle();
  app().session().UserLogOff();
  app().session().checkUserLogin("o'neil@example.nl", kDigest);
  settle();
  // Still a single row, with id 1: the second user took the place of the first instead of being
  // added after it.
  EXPECT_EQ(storedRow(), (Rows{{"1", "O'Neil \"Jo\"", second.uniqueuserid, "o'neil@example.nl",
                                kDigest, "0", "", "profielfoto_1.jpg", "1"}}));

  // The next start sends the stored address unchanged and keeps the name as it was.
  service().requests().clear();
  // A bare launch, so that the address sent is the one the sign-in stored.
  harness.launch();
  settle();
  const auto checks = service().requests().to("account.php", "checkuser");
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].field("email"), "o'neil@example.nl");
  EXPECT_EQ(app().profiel().profiel_Username, "O'Neil \"Jo\"");
  EXPECT_EQ(screen().scene(), "prikbord");
}

}  // namespace
}  // namespace mivaratest
