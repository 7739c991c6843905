// Registering on "profiel": the checks before anything is sent, "insertuser", the account
// row, the photo upload and the move to the own-profile screen.
#include <gtest/gtest.h>

#include <cairo.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/navigation/Navigation.h"
#include "engine/data/Md5.h"
#include "engine/render/Canvas.h"
#include "engine/render/JpegFile.h"
#include "support/AppHarness.h"

namespace mivaratest {
namespace {

namespace fs = std::filesystem;
using standin::Fault;
using standin::FaultKind;

// The values are passed unchanged to fields().at(), so they are the places of the registration
// fields on this screen, the first of them at 2. They must change with the page's field order.
enum Field { kUsername = 2, kEmail = 3, kPassword = 4, kPasswordAgain = 5 };

struct Registration {
  std::string username, email, password, passwordAgain;
};

const Registration kValid{"Anna", "anna@voorbeeld.nl", "Zonnebloem7", "Zonnebloem7"};
constexpr const char* kConnection =
    "Je account kan niet worden aangemaakt, controleer je internetverbinding.";

// The harness is a member, so gtest's new fixture object per test also brings a new app, service
// and store; no test sees an account registered in another.
class ProfielRegistrationTest : public testing::Test {
 protected:
  void SetUp() override {
    harness.launch();
    ASSERT_TRUE(person().waitForNetwork());
    person().wait(1000);
    ASSERT_EQ(screen().scene(), "profiel");
  }

  Person& person() { return harness.person(); }
  const ScreenView& screen() { return harness.screen(); }
  standin::Service& service() { return harness.service(); }
  engine::NativeField& field(Field f) { return *screen().fields().at(f); }

  // Types into the field as a person does (a tap gives it the keyboard), then touches the page
  // beside the fields, which ends editing.
  void fill(Field f, const std::string& text) {
    // Emptied first so that nothing typed by an earlier submit() stays in the field; the tests
    // that submit several times in a row count on this. The focus is set through the engine, so
    // the page may still be scrolled to its end.
    field(f).setText("");
    ASSERT_TRUE(harness.engine().fields().setFocus(&field(f)));
    if (!text.empty()) {
      ASSERT_TRUE(person().type(text));
    }
    person().tap(5, 300);
    person().wait(250);
  }
  void scrollToEnd() {
    // A drag of 400 upward brings the button and the photo placeholder within reach; the long wait
    // lets the page come to rest before something is tapped.
    person().drag(60, 500, 60, 100);
    person().wait(1500);
  }
  // Returns right after the press, without waiting for the network, so a test can look at the call
  // while it is held. A failed ASSERT in here ends only this helper, not the test that called it.
  void submit(const Registration& r) {
    fill(kUsername, r.username);
    fill(kEmail, r.email);
    fill(kPassword, r.password);
    fill(kPasswordAgain, r.passwordAgain);
    scrollToEnd();
    ASSERT_TRUE(person().tapName("buttons/aanmelden"));
  }
  // Also presses the button, which clears the alert for the next round of a loop. The buttons are
  // compared as a whole list, so a second button would fail.
  void expectAlert(const std::string& title, const std::string& message, const char* button) {
    const auto alert = screen().alert();
    ASSERT_TRUE(alert) << screen().describe();
    EXPECT_EQ(alert->title, title);
    EXPECT_EQ(alert->message, message);
    EXPECT_EQ(alert->buttons, std::vector<std::string>{button});
    ASSERT_TRUE(person().pressAlertButton(button));
  }
  std::vector<standin::LoggedRequest> inserts() {
    return service().requests().to("account.php", "insertuser");
  }
  // The tests read cells by place, [0][7] being profile_photo, so the column order here must stay.
  std::vector<std::vector<std::string>> accountRows() {
    return harness.storeRows(
        "SELECT id, username, uniqueuserid, email, password, last_login, active_background, "
        "profile_photo, isActive FROM users");
  }

  // Chooses a photo and keeps the square the frame shows; its picture name.
  std::string choosePhoto() {
    // The source lies beside the documents folder, not in it, so a file found in there later is
    // one the app wrote itself.
    const fs::path source = harness.documentsDir().parent_path() / "bron.jpg";
    engine::Canvas canvas(400, 400);
    cairo_t* cr = cairo_create(canvas.surface());
    cairo_set_source_rgb(cr, 0.2, 0.6, 0.9);
    cairo_paint(cr);
    cairo_destroy(cr);
    EXPECT_TRUE(engine::writeJpeg(canvas, source.string(), 90));
    scrollToEnd();
    EXPECT_TRUE(person().tapName("profiel_geenfoto"));
    EXPECT_TRUE(person().pressAlertButton("Choose from library"));
    const std::string name = harness.photos().pendingName();
    EXPECT_TRUE(person().deliverPhoto(source));
    EXPECT_TRUE(person().tapName("buttons/gebruiken"));
    EXPECT_TRUE(fs::exists(harness.documentsDir() / name));
    return name;
  }

  // The move to the own-profile screen comes 450 ms after what it waits for.
  void expectMoveAfter450() {
    // Looks 1 ms before the mark and 1 ms after it: still the old screen at 449, the new one at
    // 451. Call it straight after the awaited answer, since a wait in between would use up part of
    // the 449.
    EXPECT_FALSE(screen().indicatorShown());
    person().wait(449);
    EXPECT_EQ(screen().scene(), "profiel");
    person().wait(2);
    EXPECT_EQ(screen().scene(), "profiel_ingelogd");
  }

  AppHarness harness;
};

TEST_F(ProfielRegistrationTest, TheChecksRunInTheirOrderOnBytesAndSendNothing) {
  const std::string name = "Vul een gebruikersnaam in";
  const std::string nameLength =
      "Je gebruikersnaam moet minimaal 2 tekens en maximaal 16 tekens lang zijn";
  const std::string email = "Vul een emailadres in";
  const std::string emailForm = "Vul een correct emailadres in";
  const std::string password = "Vul een wachtwoord in";
  const std::string passwordLength =
      "Je wachtwoord moet minimaal 8 tekens en maximaal 40 tekens lang zijn";
  const std::string letter = "Je wachtwoord moet minimaal een letter bevatten";
  const std::string digit = "Je wachtwoord moet minimaal een cijfer bevatten";
  const std::string twice = "Vul tweemaal hetzelfde wachtwoord in";
  const std::string e = "\xC3\xA9";  // "é": two bytes
  const std::string at = "a@b.cd";
  struct Case {
    Registration input;
    std::string message;  // the first check that fails; a later one shows an earlier one passed
  };
  // The order these rows pin down is name given, name length, address given, address form,
  // password given, password length; the match comes after the length and digit checks. Lengths
  // count bytes: nine two-byte letters make 18 and are refused over the limit of 16. The address
  // only has to occur somewhere in the text, so the row with words around it gets past to the
  // password check. A password of 41 is too long, while one of 40 reaches the match.
  const Case cases[] = {
      {{"", "", "", ""}, name},
      {{"a", "", "", ""}, nameLength},
      {{"ab", "", "", ""}, email},
      {{e, "", "", ""}, email},  // one character, two bytes
      {{std::string(16, 'n'), "", "", ""}, email},
      {{std::string(17, 'n'), at, "", ""}, nameLength},
      {{e + e + e + e + e + e + e + e + e, at, "", ""}, nameLength},  // 9 characters, 18 bytes
      {{"ab", "ab.cd", "", ""}, emailForm},
      {{"ab", "a@b.c", "", ""}, emailForm},
      {{"ab", "@b.cd", "", ""}, emailForm},
      {{"ab", "a@.cd", "", ""}, emailForm},
      {{"ab", "a@b.c d", "", ""}, emailForm},
      {{"ab", at, "", ""}, password},
      {{"ab", "mijn adres: a.b-c+d%e@f-g.nl!", "", ""}, password},
      {{"ab", "x@y.c1", "", ""}, password},
      {{"ab", at, "abcdef1", "abcdef1"}, passwordLength},
      {{"ab", at, std::string(40, 'a') + "1", ""}, passwordLength},
      {{"ab", at, "abc", "zzz"}, passwordLength},  // the match runs last
      {{"ab", at, "abcdefgh", "abcdefgx"}, digit},
      {{"ab", at, "12345678", "12345678"}, letter},
      {{"ab", at, "abcdefg1", "abcdefg2"}, twice},
      {{"ab", at, std::string(39, 'a') + "1", ""}, twice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.username + " | " + c.input.email + " | " + c.input.password);
    submit(c.input);
    expectAlert("Aanmelden", c.message, "OK");
  }
  // Waits before reading the log, so a call sent by mistake would be in it; the whole log must be
  // empty, not just the insertuser part.
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_TRUE(inserts().empty());
  EXPECT_EQ(service().requests().size(), 0u);
}

TEST_F(ProfielRegistrationTest, WithoutAPhotoTheAccountIsStoredAndTheProfileOpens450MsLater) {
  // Held at the service, so the indicator is read while the call is surely on its way.
  service().faults().add("account.php", "insertuser", Fault{FaultKind::Hold});
  submit(kValid);
  ASSERT_TRUE(person().waitForNetworkUntil(
      [this] { return service().faults().heldCount("account.php", "insertuser") == 1; }));
  EXPECT_TRUE(screen().indicatorShown());
  service().faults().release("account.php", "insertuser");
  ASSERT_TRUE(person().waitForNetwork());

  // One digest, the MD5 hex of the typed password, is expected in three places: the request, the
  // session and the row. The repeated password is compared on the phone and has no field of its
  // own in the call.
  const std::string digest = engine::md5Hex("Zonnebloem7");
  ASSERT_EQ(inserts().size(), 1u);
  const standin::LoggedRequest sent = inserts()[0];
  EXPECT_EQ(sent.fieldNames(),
            (std::vector<std::string>{"action", "username", "email", "password"}));
  EXPECT_EQ(sent.field("username"), "Anna");
  EXPECT_EQ(sent.field("email"), "anna@voorbeeld.nl");
  EXPECT_EQ(sent.field("password"), digest);
  EXPECT_TRUE(service().requests().to("upload.php").empty());

  // The service makes up the uniqueuserid, so it is fetched from the service's own storage to
  // compare the session and the row with.
  const auto stored = service().stored().userByEmail("anna@voorbeeld.nl");
  ASSERT_TRUE(stored);
  const mivara::App& app = harness.app();
  EXPECT_EQ(app.profiel().profiel_UniqueUserId, stored->uniqueuserid);
  EXPECT_FALSE(app.profiel().profiel_SessieId.empty());
  EXPECT_EQ(app.profiel().profiel_Aangemeld, 1);
  EXPECT_EQ(app.profiel().profiel_Username, "Anna");
  EXPECT_EQ(app.profiel().profiel_Email, "anna@voorbeeld.nl");
  EXPECT_EQ(app.profiel().profiel_Password, digest);
  EXPECT_EQ(app.profiel().profiel_Foto, "");
  // The row has id 1, yet the session's user id stays empty after a registration.
  EXPECT_EQ(app.profiel().profiel_UserId, "");
  EXPECT_EQ(
      accountRows(),
      (std::vector<std::vector<std::string>>{
          {"1", "Anna", stored->uniqueuserid, "anna@voorbeeld.nl", digest, "0", "", "", "1"}}));
  expectMoveAfter450();
}

TEST_F(ProfielRegistrationTest, WithAPhotoTheUploadFollowsTheAnswerAndTheMoveWaitsForIt) {
  const std::string photo = choosePhoto();
  service().faults().add("upload.php", "profiel", Fault{FaultKind::Hold});
  submit(kValid);
  ASSERT_TRUE(person().waitForNetworkUntil(
      [&] { return service().faults().heldCount("upload.php", "profiel") == 1; }));
  // The account stands and names the photo; the indicator stays while the photo goes up.
  const auto stored = service().stored().userByEmail("anna@voorbeeld.nl");
  ASSERT_TRUE(stored);
  ASSERT_EQ(accountRows().size(), 1u);
  // Row and session carry the photo's name before the upload has ended, and a failed upload does
  // not take it out of the row again.
  EXPECT_EQ(accountRows()[0][7], photo);
  EXPECT_EQ(harness.app().profiel().profiel_Foto, photo);
  // Over twice the 450 ms: still on the old screen, so the delay counts from the end of the upload
  // and not from the insertuser answer.
  person().wait(1000);
  EXPECT_EQ(screen().scene(), "profiel");
  EXPECT_TRUE(screen().indicatorShown());

  service().faults().release("upload.php", "profiel");
  ASSERT_TRUE(person().waitForNetwork());
  const auto uploads = service().requests().to("upload.php");
  ASSERT_EQ(uploads.size(), 1u);
  const auto& up = uploads[0];
  EXPECT_EQ(up.method, "POST");
  EXPECT_EQ(up.fieldNames(),
            (std::vector<std::string>{"type", "uniqueuserid", "sessionid", "filename"}));
  EXPECT_EQ(up.field("type"), "profiel");
  EXPECT_EQ(up.field("uniqueuserid"), stored->uniqueuserid);
  EXPECT_EQ(up.field("sessionid"), harness.app().profiel().profiel_SessieId);
  EXPECT_EQ(up.field("filename"), photo);
  EXPECT_EQ(up.contentType, "image/jpeg");
  std::ifstream file(harness.documentsDir() / photo, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  EXPECT_EQ(up.body, bytes);
  EXPECT_TRUE(service().stored().picture("uploads/profiel/" + photo));
  EXPECT_FALSE(screen().alert());
  expectMoveAfter450();
}

TEST_F(ProfielRegistrationTest, AFailedUploadTellsTheUserAndStillOpensTheProfile) {
  const std::string photo = choosePhoto();
  // The service answers with status 500: the photo did not arrive.
  service().faults().add("upload.php", "profiel", Fault{FaultKind::ServerError});
  submit(kValid);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(harness.app().profiel().profiel_Aangemeld, 1);
  EXPECT_EQ(accountRows()[0][7], photo);
  const auto alert = screen().alert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title, "Fout");
  // Only the word foto is looked for, which leaves the wording of the message free.
  EXPECT_NE(alert->message.find("foto"), std::string::npos) << alert->message;
  EXPECT_EQ(alert->buttons, std::vector<std::string>{"Ok"});
  // The alert is not answered first, which shows that the move does not wait for it.
  expectMoveAfter450();
}

TEST_F(ProfielRegistrationTest, AFailedOrRefusedAnswerKeepsTheTypedTextsAndStoresNothing) {
  service().seed().createUser({"Bep", "bep@voorbeeld.nl", engine::md5Hex("Tulpen123")});
  struct Case {
    const char* what;
    std::optional<FaultKind> fault;
    Registration input;
    std::string message;
    const char* body = "";  // the answer of a Body fault
  };
  const Registration taken{"Anna", "bep@voorbeeld.nl", "Zonnebloem7", "Zonnebloem7"};
  const Case cases[] = {
      {"no connection", FaultKind::DropConnection, kValid, kConnection},
      {"empty answer", FaultKind::EmptyBody, kValid, kConnection},
      {"not JSON", FaultKind::NonJsonBody, kValid, kConnection},
      // No later call could be made without the pair.
      {"OK without the session pair", FaultKind::Body, kValid, kConnection, R"({"status":"OK"})"},
      {"OK with an empty session pair", FaultKind::Body, kValid, kConnection,
       R"({"status":"OK","sessionid":"","uniqueuserid":""})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row must name a fault, because it is read here without asking whether there is one. The
    // body only matters for the Body rows.
    service().faults().add("account.php", "insertuser",
                           Fault{*c.fault, std::chrono::milliseconds(0), 1, c.body});
    submit(c.input);
    ASSERT_TRUE(person().waitForNetwork());
    EXPECT_FALSE(screen().indicatorShown());
    expectAlert("Fout", c.message, "Ok");
    EXPECT_EQ(field(kUsername).text(), "Anna");
    EXPECT_EQ(field(kPasswordAgain).text(), "Zonnebloem7");
    EXPECT_EQ(harness.app().profiel().profiel_Aangemeld, 0);
    EXPECT_TRUE(accountRows().empty());
  }
  // The service's own words for a refusal.
  submit(taken);
  ASSERT_TRUE(person().waitForNetwork());
  const auto alert = screen().alert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title, "Fout");
  EXPECT_FALSE(alert->message.empty());
  EXPECT_NE(alert->message, kConnection);
  EXPECT_EQ(alert->buttons, std::vector<std::string>{"Ok"});

  EXPECT_EQ(harness.app().profiel().profiel_Aangemeld, 0);
  EXPECT_TRUE(accountRows().empty());
  person().wait(1000);
  EXPECT_EQ(screen().scene(), "profiel");
}

TEST_F(ProfielRegistrationTest, ASecondPressWhileTheFirstIsOnItsWaySendsNothingMore) {
  service().faults().add("account.php", "insertuser", Fault{FaultKind::Hold});
  submit(kValid);
  ASSERT_TRUE(person().waitForNetworkUntil(
      [&] { return service().faults().heldCount("account.php", "insertuser") == 1; }));
  // submit() left the page scrolled to its end, so the button can be tapped directly. The tap has
  // to land, and the number of calls shows that it was passed over.
  ASSERT_TRUE(person().tapName("buttons/aanmelden"));
  service().faults().release("account.php", "insertuser");
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(inserts().size(), 1u);
  expectMoveAfter450();
}

TEST_F(ProfielRegistrationTest, AnUploadThatEndsAfterTheUserWentElsewhereMovesNothing) {
  choosePhoto();
  service().faults().add("upload.php", "profiel", Fault{FaultKind::Hold});
  submit(kValid);
  ASSERT_TRUE(person().waitForNetworkUntil(
      [&] { return service().faults().heldCount("upload.php", "profiel") == 1; }));
  // Signed in now, the side menu may take the user to the mood wall meanwhile.
  harness.app().navigation().menuLoadScene("moodwall");
  person().wait(1000);
  ASSERT_EQ(screen().scene(), "moodwall");
  // The upload ends with its own screen gone: the indicator must still go out, and the 450 ms move
  // may not pull the user away from the mood wall.
  service().faults().release("upload.php", "profiel");
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_FALSE(screen().indicatorShown());
  person().wait(1000);
  EXPECT_EQ(screen().scene(), "moodwall");
}

// A second press in the 450 ms between the accepted registration and the move asks for no
// second account.
TEST_F(ProfielRegistrationTest, ASecondPressBeforeTheMoveSendsNothing) {
  submit(kValid);
  ASSERT_TRUE(person().waitForNetwork());
  ASSERT_EQ(inserts().size(), 1u);
  // These 200 ms and the 300 below make 500, past the 450 counted from the answer. Had the second
  // press started the delay anew, the move would come at 650 and the last check would fail.
  person().wait(200);
  ASSERT_TRUE(person().tapName("buttons/aanmelden"));
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(inserts().size(), 1u);
  EXPECT_FALSE(screen().alert()) << screen().describe();
  person().wait(300);
  EXPECT_EQ(screen().scene(), "profiel_ingelogd");
}

// The service took the account but the phone could not keep it: the user is told and is not
// left signed in with nothing stored.
TEST_F(ProfielRegistrationTest, AnAccountThePhoneCannotKeepIsSaidAndNotSignedIn) {
  // Closed only after SetUp has launched the app, so the start goes normally and what fails is
  // storing the account row.
  harness.app().db().close();
  submit(kValid);
  ASSERT_TRUE(person().waitForNetwork());
  ASSERT_EQ(inserts().size(), 1u);
  expectAlert("Fout",
              "Je account is aangemaakt, maar kon niet op deze telefoon worden bewaard. Log in met "
              "je e-mailadres en wachtwoord.",
              "Ok");
  // The service accepted the account, yet without a row the user does not count as signed in, and
  // no move follows in the next 1000 ms.
  EXPECT_EQ(harness.app().profiel().profiel_Aangemeld, 0);
  person().wait(1000);
  EXPECT_EQ(screen().scene(), "profiel");
}

}  // namespace
}  // namespace mivaratest
