// The sign-in and registration screen "profiel" as a person finds it: the page and its
// fields, typing and the page's shifts, signing in, and the forgotten-password link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Md5.h"
#include "support/AppHarness.h"

namespace mivaratest {
namespace {

enum Field { kLoginEmail, kLoginPassword, kUsername, kEmail, kPassword, kPasswordAgain };

class ProfielScreenTest : public testing::Test {
 protected:
  void boot(engine::DeviceProfile device = DeviceProfiles::desktop()) {
    harness = std::make_unique<AppHarness>(HarnessOptions{device});
    harness->launch();
    ASSERT_TRUE(person().waitForNetwork());
    // The login gate opens the screen after the navigation delay.
    person().wait(350);
    ASSERT_EQ(screen().scene(), "profiel");
  }
  void SetUp() override { boot(); }

  Person& person() { return harness->person(); }
  const ScreenView& screen() { return harness->screen(); }
  engine::NativeField& field(Field f) { return *screen().fields().at(f); }
  // Gives the field the keyboard, as a tap on it does.
  void focus(Field f) {
    ASSERT_TRUE(harness->engine().fields().setFocus(&field(f)));
    person().wait(0);
  }
  void edit(Field f, std::string_view text) {
    focus(f);
    ASSERT_TRUE(person().type(text));
  }
  // A touch anywhere off the fields ends editing.
  void endEditing() {
    person().tap(5, 300);
    person().wait(250);
  }
  std::vector<standin::LoggedRequest> checks() {
    return harness->service().requests().to("account.php", "checkuser");
  }

  std::unique_ptr<AppHarness> harness;
};

TEST_F(ProfielScreenTest, ThePageHoldsItsPicturesAndSixFieldsThatFadeIn) {
  EXPECT_EQ(harness->app().nav().pageTitle, "Profiel");
  EXPECT_EQ(harness->app().nav().pageToGo, "profiel");
  // Off an Apple phone the fields sit 15 units higher and are 20 taller.
  const double pageY[] = {438, 481, 705, 745, 785, 825};
  const bool secure[] = {false, true, false, false, true, true};
  ASSERT_EQ(screen().fields().size(), 6u);
  ASSERT_EQ(harness->app().activeTextBoxes().size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    const auto& f = *screen().fields()[i];
    EXPECT_EQ(harness->app().activeTextBoxes().at(i).get(), &f) << i;
    EXPECT_EQ(f.x(), 152);
    EXPECT_EQ(f.y(), pageY[i] - 15) << i;
    EXPECT_EQ(f.width(), 130);
    EXPECT_EQ(f.height(), 40);
    EXPECT_EQ(f.isSecure(), secure[i]) << i;
    EXPECT_FALSE(f.hasBackground());
    EXPECT_EQ(f.text(), "");
    EXPECT_EQ(f.alpha(), 0) << i;
  }
  // 450 ms after the build they fade in over 200 ms.
  person().wait(440);
  EXPECT_EQ(field(kLoginEmail).alpha(), 0);
  person().wait(100);
  EXPECT_GT(field(kLoginEmail).alpha(), 0);
  EXPECT_LT(field(kLoginEmail).alpha(), 1);
  person().wait(200);
  for (const auto& f : screen().fields()) EXPECT_EQ(f->alpha(), 1);

  // With the slide over, the pictures lie where the page puts them: the welcome at the content
  // top 60, the blocks 300 and 542 below it.
  struct Expected {
    const char* image;
    double x, y, w, h;
  };
  for (const Expected& e : {Expected{"images/pilot_profiel.png", 10, 60, 300, 279},
                            Expected{"images/profiel_blok_1.png", 17, 360, 280, 222},
                            Expected{"images/profiel_blok_2.png", 17, 602, 280, 455},
                            Expected{"images/buttons/inloggen-1.png", 200, 538, 87, 34},
                            Expected{"images/profiel_geenfoto.png", 140, 865, 124, 122},
                            Expected{"images/buttons/aanmelden-1.png", 184, 1012, 103, 34}}) {
    SCOPED_TRACE(e.image);
    std::optional<ShownObject> shown;
    for (const auto& o : screen().objects())
      if (o.image == e.image) shown = o;
    ASSERT_TRUE(shown);
    EXPECT_NEAR(shown->bounds.xMin, e.x, 0.01);
    EXPECT_NEAR(shown->bounds.yMin, e.y, 0.01);
    EXPECT_NEAR(shown->bounds.width(), e.w, 0.01);
    EXPECT_NEAR(shown->bounds.height(), e.h, 0.01);
  }

  boot(DeviceProfiles::iPhone());
  EXPECT_EQ(field(kUsername).y(), 705);
  EXPECT_EQ(field(kUsername).height(), 20);
}

// Idle on the sign-in screen, with its fields followed, nothing asks for another frame, so a
// window sleeps; a drag of the page wakes the follower, which takes the fields along.
TEST_F(ProfielScreenTest, IdleTheScreenAsksForNoFramesAndADragStillTakesTheFieldsAlong) {
  person().wait(2000);
  engine::Engine& engine = harness->engine();
  engine.renderIfChanged();
  EXPECT_FALSE(engine.loop().hasFrameWork());
  person().wait(1000);
  EXPECT_FALSE(engine.display().dirty());

  const double before = field(kUsername).y();
  person().drag(160, 700, 160, 600, 300);
  person().wait(3000);
  const double moved = field(kUsername).y() - before;
  EXPECT_NE(moved, 0);
  EXPECT_EQ(field(kLoginEmail).y(), 438 - 15 + moved);
  EXPECT_FALSE(engine.loop().hasFrameWork());
}

TEST_F(ProfielScreenTest, TextIsCutTo250BytesWhileTyping) {
  person().wait(1000);
  // "é" would take the bytes 250 and 251: it goes whole, and the "b" after it still fits.
  edit(kUsername, std::string(249, 'a') + "\xC3\xA9");
  EXPECT_EQ(field(kUsername).text(), std::string(249, 'a'));
  ASSERT_TRUE(person().type("bc"));
  EXPECT_EQ(field(kUsername).text(), std::string(249, 'a') + "b");
  endEditing();
  edit(kLoginEmail, std::string(260, 'x'));
  EXPECT_EQ(field(kLoginEmail).text().size(), 250u);
}

TEST_F(ProfielScreenTest, EditingShiftsThePageHidesTheFieldAboveAndTheShieldBringsItBack) {
  person().wait(1000);
  const double atRest = field(kEmail).y();
  focus(kPassword);
  EXPECT_EQ(field(kEmail).alpha(), 0);  // at once
  person().wait(250);
  // The page and every field moved up by the password's shift.
  EXPECT_NEAR(field(kPassword).y(), 785 - 15 - 730, 1e-9);
  EXPECT_NEAR(field(kEmail).y(), atRest - 730, 1e-9);
  EXPECT_EQ(field(kEmail).alpha(), 0);  // the follower waits while editing
  endEditing();
  EXPECT_FALSE(field(kPassword).hasFocus());
  EXPECT_NEAR(field(kEmail).y(), atRest, 1e-9);
  EXPECT_EQ(field(kEmail).alpha(), 1);  // shown again by the follower

  // A second field while the first is edited: the page ends where the second one found it.
  focus(kPassword);
  person().wait(250);
  focus(kPasswordAgain);
  person().wait(250);
  EXPECT_NEAR(field(kPasswordAgain).y(), 825 - 15 - 770, 1e-9);
  endEditing();
  EXPECT_NEAR(field(kPasswordAgain).y(), 825 - 15 - 730, 1e-9);
}

TEST_F(ProfielScreenTest, TheForgottenPasswordLinkOpensTheServicePageWithoutParameters) {
  person().wait(1000);
  ASSERT_TRUE(person().tapName("wachtwoordvergeten"));
  EXPECT_EQ(harness->browser().opened(),
            (std::vector<std::string>{harness->baseUrl() + "wachtwoordvergeten.php"}));
  EXPECT_EQ(harness->service().requests().size(), 0u);
}

TEST_F(ProfielScreenTest, SignInWithAnEmptyFieldSendsNothing) {
  person().wait(1000);
  for (Field filled : {kLoginEmail, kLoginPassword}) {
    field(kLoginEmail).setText("");
    field(kLoginPassword).setText("");
    edit(filled, "iets");
    endEditing();
    ASSERT_TRUE(person().tapName("buttons/inloggen"));
    const auto alert = screen().alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "Inloggen");
    EXPECT_EQ(alert->message, "Vul zowel je e-mailadres als je wachtwoord in");
    EXPECT_EQ(alert->buttons, std::vector<std::string>{"OK"});
    ASSERT_TRUE(person().pressAlertButton("OK"));
  }
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(harness->service().requests().size(), 0u);
}

TEST_F(ProfielScreenTest, SignInSendsTheAddressAsTypedWithTheDigestAndOpensTheMoodWall) {
  const std::string digest = engine::md5Hex("Zonnebloem7");
  harness->service().seed().createUser({"Anna", "anna@voorbeeld.nl", digest});
  person().wait(1000);
  edit(kLoginEmail, "anna@voorbeeld.nl");
  edit(kLoginPassword, "Zonnebloem7");
  endEditing();
  ASSERT_TRUE(person().tapName("buttons/inloggen"));
  EXPECT_EQ(harness->app().nav().pageToGo, "moodwall");
  ASSERT_TRUE(person().waitForNetwork());
  ASSERT_EQ(checks().size(), 1u);
  EXPECT_EQ(checks()[0].field("email"), "anna@voorbeeld.nl");
  EXPECT_EQ(checks()[0].field("password"), digest);
  person().wait(400);
  EXPECT_EQ(screen().scene(), "moodwall");
  EXPECT_EQ(harness->app().profiel().profiel_Aangemeld, 1);
}

TEST_F(ProfielScreenTest, ARefusedSignInShowsTheSessionCheckMessageAndStays) {
  const std::string digest = engine::md5Hex("Zonnebloem7");
  harness->service().seed().createUser({"Anna", "anna@voorbeeld.nl", digest});
  harness->service().seed().createUser({"Bep", "bep@voorbeeld.nl", digest, false});
  struct Case {
    const char* email;
    const char* password;
    const char* message;
  };
  person().wait(1000);
  for (const Case& c :
       {Case{"anna@voorbeeld.nl", "Verkeerd1", "De gegevens die je invoerde komen niet overeen"},
        Case{"niemand@voorbeeld.nl", "Zonnebloem7",
             "De gegevens die je invoerde komen niet overeen"},
        Case{"bep@voorbeeld.nl", "Zonnebloem7", "Je account is nog niet geactiveerd."}}) {
    SCOPED_TRACE(c.email);
    field(kLoginEmail).setText("");
    field(kLoginPassword).setText("");
    edit(kLoginEmail, c.email);
    edit(kLoginPassword, c.password);
    endEditing();
    ASSERT_TRUE(person().tapName("buttons/inloggen"));
    ASSERT_TRUE(person().waitForNetwork());
    const auto alert = screen().alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "Inloggen");
    EXPECT_EQ(alert->message, c.message);
    ASSERT_TRUE(person().pressAlertButton("OK"));
    person().wait(1000);
    EXPECT_EQ(screen().scene(), "profiel");
    EXPECT_EQ(harness->app().profiel().profiel_Aangemeld, 0);
    EXPECT_EQ(field(kLoginEmail).text(), c.email);
  }
}

}  // namespace
}  // namespace mivaratest
