// Saving the own profile: the checks before anything is sent, "updateuser" with its fields in
// order, the answers and their alerts, and the account row rewritten through the session.
#include <string>
#include <vector>

#include "ProfielIngelogdTest.h"

namespace mivaratest {
namespace {

using standin::Fault;
using standin::FaultKind;

constexpr const char* kConnection =
    "Fout / Je account kan niet worden aangepast, controleer je internetverbinding. / Ok";

class ProfielSaveTest : public ProfielIngelogdTest {
 protected:
  void SetUp() override { open(); }

  struct Typed {
    std::string username, email, bio, password, again;
  };
  void fillAll(const Typed& t) {
    fill(kUsername, t.username);
    fill(kEmail, t.email);
    fill(kBio, t.bio);
    fill(kPassword, t.password);
    fill(kPasswordAgain, t.again);
  }
  // The row the save should leave: the typed texts, the session pair's half from the service,
  // the digest sent, the background setting as it was, the photo the account had.
  std::vector<std::vector<std::string>> rowFor(const Typed& t, const std::string& digest) {
    return {{"1", t.username, user.uniqueuserid, t.email, digest, "0", "2", "", "1"}};
  }
};

TEST_F(ProfielSaveTest, TheChecksRunInOrderAndASaveSendsTheFormAndRewritesTheRow) {
  const std::string stored = digestOf(kTypedPassword);
  const std::string nameLength =
      "Je gebruikersnaam moet minimaal 2 tekens en maximaal 32 tekens lang zijn";
  const std::string e = "\xC3\xA9";  // two bytes
  std::string e16;
  for (int i = 0; i < 16; ++i) e16 += e;
  struct Case {
    const char* what;
    Typed typed;
    std::string refusal;  // the "Aanmelden" message; "" when the form goes out
    std::string digest;   // sent and stored when it goes out
  };
  const Case cases[] = {
      {"both password boxes empty",
       {"Anna", kAddress, "Thee & taart = 100% fijn + rust", "", ""},
       "",
       stored},
      {"only the second box typed", {"Anna", kAddress, "Fietsen.", "", "iets anders"}, "", stored},
      {"a name of 2 bytes", {"An", kAddress, "Fietsen.", "", ""}, "", stored},
      {"a name of 33 bytes", {std::string(33, 'a'), kAddress, "", "", ""}, nameLength, ""},
      {"a name of 32 bytes in 16 letters", {e16, kAddress, "", "", ""}, "", stored},
      {"an empty name", {"", kAddress, "", "", ""}, "Vul een gebruikersnaam in", ""},
      {"an empty address", {"Anna", "", "", "", ""}, "Vul een emailadres in", ""},
      {"an address without a domain",
       {"Anna", "anna@voorbeeld", "", "", ""},
       "Vul een correct emailadres in",
       ""},
      {"a short password",
       {"Anna", kAddress, "", "kort1", "kort1"},
       "Je wachtwoord moet minimaal 8 tekens en maximaal 40 tekens lang zijn",
       ""},
      {"a password without a digit",
       {"Anna", kAddress, "", "abcdefgh", "abcdefgh"},
       "Je wachtwoord moet minimaal een cijfer bevatten",
       ""},
      {"a password without a letter",
       {"Anna", kAddress, "", "12345678", "12345678"},
       "Je wachtwoord moet minimaal een letter bevatten",
       ""},
      {"two different passwords",
       {"Anna", kAddress, "", "abcdefg1", "abcdefg2"},
       "Vul tweemaal hetzelfde wachtwoord in",
       ""},
      {"a new password",
       {"Anna", kAddress, "Weer thuis.", "Nieuw2024", "Nieuw2024"},
       "",
       digestOf("Nieuw2024")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on an account as the sign-in left it, never on what a case before it saved.
    open();
    fillAll(c.typed);
    pressSave();
    if (!c.refusal.empty()) {
      EXPECT_EQ(alertText(), "Aanmelden / " + c.refusal + " / OK");
      answerAlert();
      ASSERT_TRUE(person().waitForNetwork());
      EXPECT_EQ(service().requests().size(), 0u);
      EXPECT_EQ(accountRows(), rowFor({"Anna", kAddress, "", "", ""}, stored));
      continue;
    }
    ASSERT_TRUE(person().waitForNetwork());
    EXPECT_FALSE(screen().indicatorShown());
    ASSERT_EQ(updates().size(), 1u);
    const standin::LoggedRequest sent = updates()[0];
    EXPECT_EQ(sent.fieldNames(),
              (std::vector<std::string>{"action", "uniqueuserid", "sessionid", "active_background",
                                        "username", "email", "password", "bio"}));
    EXPECT_EQ(sent.field("uniqueuserid"), user.uniqueuserid);
    EXPECT_EQ(sent.field("active_background"), "2");
    EXPECT_EQ(sent.field("username"), c.typed.username);
    EXPECT_EQ(sent.field("email"), c.typed.email);
    EXPECT_EQ(sent.field("password"), c.digest);
    EXPECT_EQ(sent.field("bio"), c.typed.bio);
    EXPECT_EQ(alertText(), kSaved);
    answerAlert();
    EXPECT_EQ(accountRows(), rowFor(c.typed, c.digest));
    const mivara::SessionState& s = app().profiel();
    EXPECT_EQ(s.profiel_Username, c.typed.username);
    EXPECT_EQ(s.profiel_Email, c.typed.email);
    EXPECT_EQ(s.profiel_Bio, c.typed.bio);
    EXPECT_EQ(s.profiel_Password, c.digest);
    EXPECT_EQ(s.profiel_ActiveBackground, "2");
    EXPECT_EQ(s.profiel_UniqueUserId, user.uniqueuserid);
    const auto onService = service().stored().userByEmail(c.typed.email);
    ASSERT_TRUE(onService);
    EXPECT_EQ(onService->username, c.typed.username);
    EXPECT_EQ(onService->bio, c.typed.bio);
    EXPECT_EQ(onService->password, c.digest);
  }
}

TEST_F(ProfielSaveTest, AfterANewPasswordASaveWithoutOneSendsTheNewDigestWhichSignsIn) {
  const std::string fresh = digestOf("Nieuw2024");
  fill(kPassword, "Nieuw2024");
  fill(kPasswordAgain, "Nieuw2024");
  pressSave();
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(alertText(), kSaved);
  answerAlert();
  // A change of tab shows the page afresh, with both password boxes empty.
  chooseTab("statistieken");
  chooseTab("profielwijzigen");
  EXPECT_EQ(field(kPassword).text(), "");
  fill(kBio, "Tweede keer.");
  pressSave();
  ASSERT_TRUE(person().waitForNetwork());
  ASSERT_EQ(updates().size(), 2u);
  EXPECT_EQ(updates()[1].field("password"), fresh);
  EXPECT_EQ(accountRows()[0][4], fresh);
  answerAlert();

  // Signed off, the new password signs in again.
  app().session().UserLogOff();
  app().session().checkUserLogin(kAddress, fresh);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(app().profiel().profiel_Aangemeld, 1);
  EXPECT_EQ(app().profiel().profiel_Bio, "Tweede keer.");
}

TEST_F(ProfielSaveTest, TheUpdateAnswersShowTheirAlertsAndKeepWhatWasTyped) {
  struct Case {
    const char* what;
    std::optional<FaultKind> fault;
    const char* name;
    std::string alert;
    bool stored;
    const char* body = "";  // the answer of a Body fault
  };
  const Case cases[] = {
      {"a dropped connection", FaultKind::DropConnection, "Anneke", kConnection, false},
      {"an empty answer", FaultKind::EmptyBody, "Anneke", kConnection, false},
      {"an answer that is not JSON", FaultKind::NonJsonBody, "Anneke", kConnection, false},
      // Later calls would go out with an empty pair, which the service refuses.
      {"OK without the session pair", FaultKind::Body, "Anneke", kConnection, false,
       R"({"status":"OK"})"},
      {"a refusal", std::nullopt, "Bep", "Fout / Deze gebruikersnaam is al in gebruik. / Ok",
       false},
      {"an accepted update", std::nullopt, "Anneke", kSaved, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on an account as the sign-in left it, beside a member whose name is taken.
    open();
    service().seed().createUser({"Bep", "bep@voorbeeld.nl", digestOf("Geheim123")});
    const std::string sessionBefore = app().profiel().profiel_SessieId;
    const std::string uniqueBefore = app().profiel().profiel_UniqueUserId;
    if (c.fault)
      service().faults().add("account.php", "updateuser",
                             Fault{*c.fault, std::chrono::milliseconds(0), 1, c.body});
    fill(kUsername, c.name);
    pressSave();
    ASSERT_TRUE(person().waitForNetwork());
    EXPECT_FALSE(screen().indicatorShown());
    EXPECT_EQ(alertText(), c.alert);
    answerAlert();
    EXPECT_EQ(field(kUsername).text(), c.name);
    if (c.stored) {
      EXPECT_EQ(accountRows()[0][1], c.name);
      EXPECT_EQ(app().profiel().profiel_Username, c.name);
    } else {
      EXPECT_EQ(accountRows(), rowFor({"Anna", kAddress, "", "", ""}, digestOf(kTypedPassword)));
      EXPECT_EQ(app().profiel().profiel_Username, "Anna");
      EXPECT_EQ(app().profiel().profiel_SessieId, sessionBefore);
      EXPECT_EQ(app().profiel().profiel_UniqueUserId, uniqueBefore);
    }
  }
}

TEST_F(ProfielSaveTest, ASecondPressWhileTheSaveRunsSendsNothingMore) {
  service().faults().add("account.php", "updateuser", Fault{FaultKind::Hold});
  pressSave();
  ASSERT_TRUE(person().waitForNetworkUntil(
      [&] { return service().faults().heldCount("account.php", "updateuser") == 1; }));
  pressSave();
  EXPECT_EQ(alertText(), "");
  service().faults().release("account.php", "updateuser");
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(updates().size(), 1u);
  EXPECT_EQ(alertText(), kSaved);
  answerAlert();
  // Once the answer is in, the next press saves again.
  pressSave();
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(updates().size(), 2u);
}

TEST_F(ProfielSaveTest, ARowThatCannotBeWrittenIsToldAndTheNextPressSavesAgain) {
  // The local store loses its table: the service takes the update, the phone cannot keep it.
  ASSERT_TRUE(harness->store().run("DROP TABLE users"));
  fill(kBio, "Niet op de telefoon.");
  pressSave();
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(alertText(),
            "Fout / Je account is aangepast, maar kon niet op deze telefoon worden bewaard. "
            "Probeer het nog eens. / Ok");
  answerAlert();
  ASSERT_TRUE(harness->store().run(
      "CREATE TABLE users (id INTEGER PRIMARY KEY, username, uniqueuserid, email, password, "
      "last_login, active_background, profile_photo, isActive)"));
  pressSave();
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(alertText(), kSaved);
  EXPECT_EQ(updates().size(), 2u);
  EXPECT_EQ(accountRows(),
            rowFor({"Anna", kAddress, "Niet op de telefoon.", "", ""}, digestOf(kTypedPassword)));
}

TEST_F(ProfielSaveTest, TypedTextIsCutTo250BytesAtAWholeCharacter) {
  // "é" would take the bytes 250 and 251: it goes whole.
  fill(kUsername, std::string(249, 'a') + "\xC3\xA9");
  EXPECT_EQ(field(kUsername).text(), std::string(249, 'a'));
  fill(kBio, std::string(260, 'b'));
  EXPECT_EQ(field(kBio).text(), std::string(250, 'b'));
}

}  // namespace
}  // namespace mivaratest
