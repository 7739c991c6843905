#pragma once

// The own-profile screen "profiel_ingelogd", booted headless against the stand-in service with
// a signed-in user and opened from the side menu's road (menuLoadScene), as a person finds it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlainPhoto.h"
#include "app/App.h"
#include "app/account/Session.h"
#include "app/calls/Requests.h"
#include "app/navigation/Navigation.h"
#include "support/AppHarness.h"

namespace mivaratest {

class ProfielIngelogdTest : public testing::Test {
 protected:
  enum Field { kUsername, kEmail, kBio, kPassword, kPasswordAgain };
  static constexpr const char* kAddress = "anna@voorbeeld.nl";
  static constexpr const char* kTypedPassword = "Zonnebloem7";
  static constexpr const char* kSaved = "Opgeslagen / Je account is aangepast. / Ok";
  // Places read from the display tree are given to two decimals.
  static constexpr double kNear = 0.01;
  // From the build: the navigation delay, the slide, and the follower's start.
  static constexpr double kUntilFollower = 350 + 500 + 600;

  static std::string digestOf(const std::string& password) {
    return mivara::Requests::passwordDigest(password);
  }

  // The account the tests sign in with; a test may change it before open().
  standin::UserSeed account{"Anna", kAddress, digestOf(kTypedPassword), true, "Ik wandel graag.",
                            "",     "2"};

  // Boots on the device, signs the account in and opens the profile; afterwards the service's
  // log is empty and the photo (if any) has come.
  void open(engine::DeviceProfile device = DeviceProfiles::desktop(),
            double settleMs = kUntilFollower) {
    boot(device);
    signInAndOpen(settleMs);
    service().requests().clear();
  }
  // A running service with the account, and the app launched on the sign-in screen.
  void boot(engine::DeviceProfile device) {
    harness = std::make_unique<AppHarness>(HarnessOptions{device});
    user = service().seed().createUser(account);
    for (const std::string& picture : picturesOnService)
      ASSERT_TRUE(service().seed().storePicture(standin::PictureKind::Profile, picture, jpeg()));
    harness->launch();
    ASSERT_TRUE(person().waitForNetwork());
    wait(1000);
  }
  void signInAndOpen(double settleMs = kUntilFollower) {
    app().session().checkUserLogin(account.email, account.password);
    ASSERT_TRUE(person().waitForNetwork());
    wait(1000);
    ASSERT_EQ(app().profiel().profiel_Aangemeld, 1);
    app().navigation().menuLoadScene("profiel_ingelogd");
    wait(settleMs);
    ASSERT_EQ(screen().scene(), "profiel_ingelogd") << screen().describe();
    ASSERT_TRUE(person().waitForNetwork());
    wait(0);
  }

  mivara::App& app() { return harness->app(); }
  Person& person() { return harness->person(); }
  const ScreenView& screen() { return harness->screen(); }
  standin::Service& service() { return harness->service(); }
  void wait(double ms) { person().wait(ms); }
  double topY() { return app().geometry().topY; }

  engine::NativeField& field(Field f) { return *screen().fields().at(f); }
  // Replaces the field's text as a person does (a tap gives it the keyboard, then typing),
  // then touches the page beside the fields, which ends editing.
  void fill(Field f, const std::string& text) {
    field(f).setText("");
    ASSERT_TRUE(harness->engine().fields().setFocus(&field(f)));
    if (!text.empty()) {
      ASSERT_TRUE(person().type(text));
    }
    touchShield();
  }
  void touchShield() {
    person().tap(5, 300);
    wait(250);
  }
  void pressSave() { ASSERT_TRUE(person().tapName("buttons/opslaan")) << screen().describe(); }
  // Chooses a tab as a finger does and lets its page be built.
  void chooseTab(const char* id) {
    ASSERT_TRUE(person().tapName(id)) << screen().describe();
    wait(200);
  }

  // The alert as "title / message / buttons", "" when none shows.
  std::string alertText() {
    const auto alert = screen().alert();
    if (!alert) return "";
    std::string text = alert->title + " / " + alert->message;
    for (const auto& b : alert->buttons) text += " / " + b;
    return text;
  }
  void answerAlert() {
    const auto alert = screen().alert();
    ASSERT_TRUE(alert) << screen().describe();
    ASSERT_TRUE(person().pressAlertButton(alert->buttons.back()));
  }

  std::vector<standin::LoggedRequest> updates() {
    return service().requests().to("account.php", "updateuser");
  }
  std::vector<standin::LoggedRequest> uploads() { return service().requests().to("upload.php"); }
  std::vector<std::vector<std::string>> accountRows() {
    return harness->storeRows(
        "SELECT id, username, uniqueuserid, email, password, last_login, active_background, "
        "profile_photo, isActive FROM users");
  }
  // The object of that name on screen, if any.
  std::optional<ShownObject> shown(const std::string& name) { return screen().findName(name); }

  // A small JPEG photo in plain blue.
  std::filesystem::path photoFile() {
    return writePlainPhoto(harness->documentsDir().parent_path() / "bron.jpg", 200, 200, 0.2, 0.5,
                           0.9);
  }
  std::vector<unsigned char> jpeg() {
    std::ifstream in(photoFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Taps the mask (or the placeholder) and answers the photo alert with the library.
  void startPhotoChoice(const char* answer = "Choose from library") {
    const char* target = shown("masker_profielfoto") ? "masker_profielfoto" : "profiel_geenfoto";
    ASSERT_TRUE(person().tapName(target)) << screen().describe();
    ASSERT_EQ(alertText(), "Change picture /  / Cancel / Choose from library / Use camera");
    ASSERT_TRUE(person().pressAlertButton(answer));
  }
  // Chooses a photo, keeps the square the frame shows, and returns its picture name.
  std::string cropPhoto() {
    startPhotoChoice();
    const std::string name = harness->photos().pendingName();
    EXPECT_TRUE(person().deliverPhoto(photoFile()));
    EXPECT_EQ(screen().overlay(), "changepicture");
    EXPECT_TRUE(person().tapName("buttons/gebruiken"));
    EXPECT_EQ(screen().overlay(), "");
    EXPECT_TRUE(std::filesystem::exists(harness->documentsDir() / name));
    return name;
  }

  std::unique_ptr<AppHarness> harness;
  standin::SeededUser user;
  // Profile pictures the service holds when the test opens the screen.
  std::vector<std::string> picturesOnService;
};

}  // namespace mivaratest
