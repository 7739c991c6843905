#pragma once

// An exercise screen of the real app, booted headless against the stand-in service with a
// signed-in user and opened through the login gate (menuLoadScene), as the side menu opens it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/account/Session.h"
#include "app/navigation/Navigation.h"
#include "support/AppHarness.h"
#include "support/SignedInStart.h"

namespace mivaratest {

// The last object in the tree of that name or that picture, shown or not.
inline std::optional<ShownObject> findNameOrPicture(const ScreenView& screen,
                                                    const std::string& key) {
  std::optional<ShownObject> found;
  for (const ShownObject& o : screen.objects())
    if (o.name == key || o.image == key) found = o;
  return found;
}

class SignedInExerciseScreen {
 public:
  static constexpr const char* kEmail = "marit@example.nl";
  static constexpr const char* kSavedOnBoard =
      "Opgeslagen / De oefening is op je prikbord opgeslagen / OK";
  static constexpr const char* kSavedOnWall =
      "Opgeslagen / De oefening is op je prikbord en op de moodwall opgeslagen / OK";
  static constexpr const char* kNotSaved =
      "Fout / De oefening kon niet worden opgeslagen, controleer je internetverbinding. / OK";

  explicit SignedInExerciseScreen(engine::DeviceProfile device = DeviceProfiles::desktop())
      : harness({.device = device}) {}

  // Starts the app with the user signed in and opens the screen; false with what showed.
  testing::AssertionResult open(const std::string& screenId) {
    user = harness.service().seed().createUser(
        {"marit", kEmail, std::string(32, 'c'), true, "", "", ""});
    if (auto shown = launchToSignIn(harness); !shown) return shown;
    mivara::SignedInAccount account;
    account.sessionid = harness.service().seed().openSession(user.id);
    account.row.username = "marit";
    account.row.uniqueuserid = user.uniqueuserid;
    account.row.email = kEmail;
    app().session().storeSignedInAccount(account);
    return openFromMenu(harness, screenId);
  }

  mivara::App& app() { return harness.app(); }
  Person& person() { return harness.person(); }
  const ScreenView& screen() { return harness.screen(); }
  standin::Service& service() { return harness.service(); }

  // Chooses a tab as a finger does and lets the page be built.
  testing::AssertionResult chooseTab(const std::string& id) {
    auto tapped = person().tapName(id);
    person().wait(200);
    return tapped;
  }
  // The shown alert as "title / message / button ...", or "" when none shows.
  std::string alertText() {
    const auto alert = screen().alert();
    if (!alert) return "";
    std::string text = alert->title + " / " + alert->message;
    for (const std::string& button : alert->buttons) text.append(" / ").append(button);
    return text;
  }
  std::vector<standin::LoggedRequest> added(const std::string& script) {
    return service().requests().to(script, "add");
  }

  // Saves once for every way a save can end, with `save` pressing the button and waiting for
  // the answer: only a stored result is confirmed, every failure is told, and a user signed out
  // meanwhile gets the screen's own alert (closed with its button) and nothing is sent.
  void expectSaveOutcomes(const std::string& script, const std::function<void()>& save,
                          const std::string& signedOutAlert, const std::string& signedOutButton) {
    struct Outcome {
      const char* what;
      std::optional<standin::FaultKind> fault;
      bool wrongSession;
      bool signedOut;
      std::string alert;
    };
    const Outcome outcomes[] = {
        {"stored", std::nullopt, false, false, kSavedOnBoard},
        {"refused, told in the service's own words", std::nullopt, true, false,
         "Fout / Je bent niet meer ingelogd. Log opnieuw in. / OK"},
        {"the connection dropped", standin::FaultKind::DropConnection, false, false, kNotSaved},
        {"an empty answer", standin::FaultKind::EmptyBody, false, false, kNotSaved},
        {"no JSON, with status 200", standin::FaultKind::NonJsonBody, false, false, kSavedOnBoard},
        // A session check on resume that was refused leaves the screen standing, signed out.
        {"signed out", std::nullopt, false, true, signedOutAlert},
    };
    const mivara::SessionState signedIn = app().profiel();
    mivara::Session& session = app().session();
    for (const Outcome& o : outcomes) {
      SCOPED_TRACE(o.what);
      service().requests().clear();
      if (o.fault) service().faults().add(script, "add", {*o.fault});
      if (o.wrongSession) session.takeSessionPair("verlopen", signedIn.profiel_UniqueUserId);
      if (o.signedOut) session.clearSessionState();
      save();
      EXPECT_EQ(alertText(), o.alert) << screen().describe();
      EXPECT_EQ(added(script).size(), o.signedOut ? 0u : 1u);
      EXPECT_FALSE(screen().indicatorShown());
      EXPECT_TRUE(person().pressAlertButton(o.signedOut ? signedOutButton : "OK"));
      service().faults().clear();
      session.storeSignedInAccount(mivara::SignedInAccount::of(signedIn));
    }
  }

  // Opens the mood wall and tells whether it shows exactly one exercise card, with the picture
  // of that exercise type.
  testing::AssertionResult moodwallShowsOneExerciseCard(int exerciseType) {
    app().navigation().menuLoadScene("moodwall");
    person().wait(350 + 500 + 800);  // the change, then the feed's first load
    if (!person().waitForNetwork()) return testing::AssertionFailure() << "the wall hung";
    person().wait(100);
    std::vector<ShownObject> cards = screen().objects();
    std::erase_if(cards, [](const ShownObject& o) { return o.name != "articleExercise"; });
    const std::string picture =
        "images/oefeningen_gedaan_groot/" + std::to_string(exerciseType) + ".png";
    if (cards.size() == 1 && cards[0].image == picture) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << cards.size() << " exercise cards: " << screen().describe();
  }

  AppHarness harness;
  standin::SeededUser user;
};

}  // namespace mivaratest
