// The phone's own account store as a person meets it: a "data2.db" that is no database is put
// aside and a fresh one kept from then on, a store that cannot be made at all is said at
// sign-in and registration, and a sign-off never leaves the password digest behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/data/Md5.h"
#include "support/AppHarness.h"

namespace mivaratest {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

constexpr const char* kEmail = "anna@voorbeeld.nl";
constexpr const char* kPassword = "Zonnebloem7";

class LocalStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    harness.service().seed().createUser({"Anna", kEmail, engine::md5Hex(kPassword)});
  }

  Person& person() { return harness.person(); }
  const ScreenView& screen() { return harness.screen(); }
  fs::path storeFile() const { return harness.documentsDir() / "data2.db"; }

  // Starts the app and lets the session check and its screen change run to their end.
  void launch() {
    harness.launch();
    ASSERT_TRUE(person().waitForNetwork());
    person().wait(1000);
    ASSERT_TRUE(person().waitForNetwork());
  }
  // Types into field `index` of the sign-in screen as a keyboard does, then touches the page
  // beside the fields, which ends editing.
  void fill(std::size_t index, const std::string& text) {
    engine::NativeField& field = *screen().fields().at(index);
    field.setText("");
    ASSERT_TRUE(harness.engine().fields().setFocus(&field));
    ASSERT_TRUE(person().type(text));
    person().tap(5, 300);
    person().wait(250);
  }
  // Types the address and password on the sign-in screen and presses "inloggen".
  void signIn() {
    ASSERT_EQ(screen().scene(), "profiel");
    fill(0, kEmail);
    fill(1, kPassword);
    ASSERT_TRUE(person().tapName("buttons/inloggen"));
    ASSERT_TRUE(person().waitForNetwork());
    person().wait(1000);
  }
  // Signs off through the side menu's "Afmelden" and its question.
  void signOff() {
    ASSERT_TRUE(person().tapName("button_menu"));
    person().wait(200);
    person().drag(140, 500, 140, 100, 300);  // "Afmelden" lies below the screen
    person().wait(500);
    ASSERT_TRUE(person().tapText("Afmelden"));
    ASSERT_TRUE(person().pressAlertButton("Ja"));
    person().wait(1000);
  }
  std::string alertText() { return screen().alertLine(); }
  Rows storedPasswords() { return harness.storeRows("SELECT isActive, password FROM users"); }

  AppHarness harness;
};

unsigned modeOf(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 0777;
}

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Whatever lies where the store belongs, it is kept aside, owner-only, and the sign-in that
// follows is stored: the next start signs the account in again.
TEST_F(LocalStoreTest, AStoreThatIsNoDatabaseIsPutAsideAndAFreshOneKeepsTheSignIn) {
  const std::string noise = "\x13\x37 geen database \xff\xfe" + std::string(3000, '\x5a');
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
    bool isDirectory;
  };
  const Case cases[] = {
      {"random bytes", [&](const fs::path& f) { std::ofstream(f, std::ios::binary) << noise; },
       false},
      {"a directory",
       [](const fs::path& f) {
         fs::create_directory(f);
         std::ofstream(f / "iets.txt") << "x";
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(storeFile());
    fs::remove_all(fs::path(storeFile()) += ".unreadable");
    c.plant(storeFile());
    launch();
    signIn();
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(screen().scene(), "moodwall");

    const fs::path kept = fs::path(storeFile()) += ".unreadable";
    ASSERT_TRUE(fs::exists(kept));
    EXPECT_EQ(modeOf(kept), c.isDirectory ? 0700u : 0600u);
    if (!c.isDirectory) {
      EXPECT_EQ(contentOf(kept), noise);
    }
    EXPECT_EQ(modeOf(storeFile()), 0600u);

    launch();
    EXPECT_EQ(screen().scene(), "prikbord");
    EXPECT_EQ(harness.app().profiel().profiel_Aangemeld, 1);
    signOff();
  }
}

// A second bad store never takes the name of the first one kept.
TEST_F(LocalStoreTest, AnEarlierStorePutAsideIsNeverOverwritten) {
  const fs::path first = fs::path(storeFile()) += ".unreadable";
  std::ofstream(first, std::ios::binary) << "eerste";
  std::ofstream(storeFile(), std::ios::binary) << "tweede, ook geen database";
  launch();
  EXPECT_EQ(contentOf(first), "eerste");
  EXPECT_EQ(contentOf(fs::path(storeFile()) += ".unreadable-2"), "tweede, ook geen database");
}

// Where not even a fresh store can be made, a sign-in and a registration say so and leave the
// user signed out on the sign-in screen.
TEST_F(LocalStoreTest, WithoutAnyStoreSignInAndRegistrationSayTheyCannotKeepTheAccount) {
  fs::remove_all(harness.documentsDir());
  std::ofstream(harness.documentsDir()) << "een bestand waar de map hoort";
  launch();
  signIn();
  EXPECT_EQ(alertText(),
            "Fout / Je gegevens konden niet op deze telefoon worden bewaard. Probeer het later "
            "nog eens. / OK");
  EXPECT_EQ(screen().scene(), "profiel");
  EXPECT_EQ(harness.app().profiel().profiel_Aangemeld, 0);
  ASSERT_TRUE(person().pressAlertButton("OK"));

  // The registration fields follow the two of the sign-in.
  fill(2, "Bep");
  fill(3, "bep@voorbeeld.nl");
  fill(4, "Tulpen1234");
  fill(5, "Tulpen1234");
  person().drag(60, 500, 60, 100);  // the button lies below the screen
  person().wait(1500);
  ASSERT_TRUE(person().tapName("buttons/aanmelden")) << screen().describe();
  ASSERT_TRUE(person().waitForNetwork());
  person().wait(1000);
  EXPECT_EQ(alertText(),
            "Fout / Je account is aangemaakt, maar kon niet op deze telefoon worden bewaard. Log "
            "in met je e-mailadres en wachtwoord. / Ok");
  EXPECT_EQ(screen().scene(), "profiel");
  EXPECT_EQ(harness.app().profiel().profiel_Aangemeld, 0);
}

// A store that refuses to mark the row signed off loses the row instead: the password digest
// never stays on the phone, at a sign-off as at a refused check.
TEST_F(LocalStoreTest, ARowThatCannotBeSignedOffIsDeletedSoNoPasswordStays) {
  constexpr const char* kNoUpdates =
      "CREATE TRIGGER geen_wijziging BEFORE UPDATE ON users BEGIN SELECT RAISE(ABORT, 'nee'); "
      "END";
  launch();
  signIn();
  ASSERT_EQ(storedPasswords(), (Rows{{"1", engine::md5Hex(kPassword)}}));
  ASSERT_TRUE(harness.store().run(kNoUpdates));
  signOff();
  EXPECT_EQ(harness.app().profiel().profiel_Aangemeld, 0);
  EXPECT_EQ(storedPasswords(), Rows{});

  // Refused at the next start: the account was switched off at the service meanwhile.
  signIn();
  ASSERT_EQ(storedPasswords(), (Rows{{"1", engine::md5Hex(kPassword)}}));
  harness.service().seed().setActive(1, false);
  launch();
  EXPECT_EQ(alertText(), "Inloggen / Je account is nog niet geactiveerd. / OK");
  EXPECT_EQ(storedPasswords(), Rows{});
}

}  // namespace
}  // namespace mivaratest
