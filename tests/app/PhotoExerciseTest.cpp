// The photo exercise: the form and its photo square through the photo choice and the crop
// overlay, the text box with its shift, the save with what it sends, the upload of the picture
// after a stored save, and what a failed upload leaves for the next press.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PlainPhoto.h"
#include "exercises/photo/PhotoExerciseScreen.h"
#include "tests/app/SignedInExercise.h"

namespace mivaratest {
namespace {

namespace fs = std::filesystem;
using mivara::PhotoExerciseScreen;
using standin::Fault;
using standin::FaultKind;

constexpr const char* kOnBoard = "Opgeslagen / De oefening is op je prikbord opgeslagen / OK";
constexpr const char* kOnWall =
    "Opgeslagen / De oefening is op je prikbord en op de moodwall opgeslagen / OK";
constexpr const char* kNothing = "Fout / Vul een tekst in of kies een foto / Ok";
constexpr const char* kSignIn =
    "Inloggen / Voordat je de oefeningen kunt doen moet je eerst inloggen / OK";
constexpr const char* kPhotoNotSent =
    "Fout / De oefening is opgeslagen, maar de foto kon niet worden verstuurd. Controleer je "
    "internetverbinding en tik nog een keer op opslaan om de foto te versturen. / Ok";

class PhotoExerciseTest : public testing::Test {
 protected:
  explicit PhotoExerciseTest(engine::DeviceProfile device = DeviceProfiles::desktop())
      : s(device) {}

  void SetUp() override { ASSERT_TRUE(s.open()); }

  PhotoExerciseScreen& screen() { return s.shown(); }
  // A fresh form, with its box faded in.
  void openForm() {
    if (screen().pageToShow() == 3) {
      ASSERT_TRUE(s.chooseTab("introductie"));
    }
    ASSERT_TRUE(s.chooseTab("invullen"));
    s.wait(600);
    ASSERT_EQ(screen().fields().size(), 1u);
  }
  engine::NativeField& box() { return *screen().fields().at(0).field; }
  void tapBox() { s.person().tap(box().x() + box().width() / 2, box().y() + box().height() / 2); }
  // Writes into the box and ends editing with a touch on the shield beside the box.
  void write(const std::string& text) {
    tapBox();
    s.wait(250);
    if (!text.empty()) {
      ASSERT_TRUE(s.person().type(text));
    }
    touchShield();
  }
  void touchShield() {
    s.person().tap(5, s.app().geometry().topY + 300);
    s.wait(250);
  }
  // A plain photo of that colour, where a picker can deliver it from.
  fs::path photo(const std::string& name, double r, double g, double b) {
    return writePlainPhoto(s.harness.documentsDir().parent_path() / (name + ".jpg"), 400, 300, r, g,
                           b);
  }
  // Chooses a photo through the square and the crop overlay, kept with "gebruiken" or thrown
  // away with "annuleren"; the picture name the picker wrote under.
  std::string choose(const fs::path& picture, bool keep = true) {
    EXPECT_TRUE(s.person().tapName("fotoVak")) << s.screen().describe();
    EXPECT_TRUE(s.person().pressAlertButton("Choose from library"));
    const std::string name = s.harness.photos().pendingName();
    EXPECT_TRUE(s.person().deliverPhoto(picture));
    EXPECT_EQ(s.screen().overlay(), "changepicture");
    EXPECT_TRUE(s.person().tapName(keep ? "buttons/gebruiken" : "buttons/annuleren"));
    EXPECT_EQ(s.screen().overlay(), "");
    return name;
  }
  // The picture the square shows.
  std::string square() {
    const auto shown = s.screen().findName("fotoVak");
    return shown ? shown->image : "";
  }
  void tick() { ASSERT_TRUE(s.person().tapName("markDoneCheckbox")); }
  void pressSave() { ASSERT_TRUE(s.person().tapName("markDoneButton")) << s.screen().describe(); }
  void saveAndWait() {
    pressSave();
    ASSERT_TRUE(s.person().waitForNetwork());
  }
  std::vector<standin::LoggedRequest> saves() {
    return s.service().requests().to("metnieuweogen.php", "add");
  }
  std::vector<standin::LoggedRequest> uploads() {
    return s.service().requests().to("upload.php", "metnieuweogen");
  }

  SignedInExercise<PhotoExerciseScreen> s;
};

// Text only, photo only, both and neither, with and without the box ticked: what is sent, in
// its order, what goes up after it, and what the user is told.
TEST_F(PhotoExerciseTest, SavesTheTextThePhotoOrBothAndRefusesNeither) {
  struct Case {
    const char* what;
    std::string text;  // "" leaves the placeholder
    bool withPhoto;
    bool ticked;
    const char* alert;
  };
  const Case cases[] = {
      {"neither", "", false, false, kNothing},
      {"only the placeholder typed back", PhotoExerciseScreen::kPlaceholder, false, false,
       kNothing},
      {"text only", "De zon op de keukentafel & een kopje thee", false, false, kOnBoard},
      {"photo only", "", true, true, kOnWall},
      {"both", "Mijn dochter lachte", true, false, kOnBoard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openForm();
    std::string picture;
    if (c.withPhoto) picture = choose(photo(c.what, 0.9, 0.6, 0.2));
    if (!c.text.empty()) write(c.text);
    if (c.ticked) tick();
    s.service().requests().clear();
    const auto posts = s.service().stored().posts().size();
    saveAndWait();

    EXPECT_EQ(s.alertText(), c.alert);
    EXPECT_FALSE(s.screen().indicatorShown());
    ASSERT_TRUE(s.person().pressAlertButton(c.alert == kNothing ? "Ok" : "OK"));
    if (c.alert == kNothing) {
      EXPECT_TRUE(s.service().requests().all().empty());
      continue;
    }
    ASSERT_EQ(saves().size(), 1u);
    const standin::LoggedRequest sent = saves()[0];
    EXPECT_EQ(sent.fieldNames(), (std::vector<std::string>{"action", "uniqueuserid", "sessionid",
                                                           "description", "image", "moodwall"}));
    EXPECT_EQ(sent.field("uniqueuserid"), s.user.uniqueuserid);
    EXPECT_EQ(sent.field("sessionid"), s.app().profiel().profiel_SessieId);
    EXPECT_EQ(sent.field("description"), c.text);
    EXPECT_EQ(sent.field("image"), picture);
    EXPECT_EQ(sent.field("moodwall"), c.ticked ? "1" : "0");

    // The picture goes up only after the stored save, under its kind, and is then served as
    // the square the result overlay shows.
    const auto all = s.service().requests().all();
    if (c.withPhoto) {
      ASSERT_EQ(uploads().size(), 1u);
      EXPECT_EQ(all.back().script, "upload.php");
      EXPECT_EQ(uploads()[0].field("filename"), picture);
      EXPECT_TRUE(s.service().stored().picture("uploads/oefeningen/sq_" + picture));
    } else {
      EXPECT_TRUE(uploads().empty());
    }
    const auto stored = s.service().stored().posts();
    ASSERT_EQ(stored.size(), posts + 1);
    EXPECT_EQ(stored.back().exerciseType, 6);
    EXPECT_EQ(stored.back().privately, !c.ticked);
    // The form keeps what it held.
    EXPECT_EQ(box().text(), c.text.empty() ? PhotoExerciseScreen::kPlaceholder : c.text);
    EXPECT_EQ(screen().markDoneRow()->isTicked(), c.ticked);
  }
}

// The confirmation waits for the upload: the indicator stays on from the save to its end.
TEST_F(PhotoExerciseTest, TheConfirmationFollowsTheUploadWithTheIndicatorOnUntilThen) {
  openForm();
  const std::string picture = choose(photo("tulp", 0.8, 0.1, 0.3));
  s.service().faults().add("upload.php", "metnieuweogen", Fault{FaultKind::Hold});
  pressSave();
  ASSERT_TRUE(s.person().waitForNetworkUntil(
      [&] { return s.service().faults().heldCount("upload.php", "metnieuweogen") == 1; }));
  s.wait(100);
  EXPECT_EQ(saves().size(), 1u);
  EXPECT_TRUE(s.screen().indicatorShown());
  EXPECT_EQ(s.alertText(), "");
  s.service().faults().release("upload.php", "metnieuweogen");
  ASSERT_TRUE(s.person().waitForNetwork());
  EXPECT_EQ(s.alertText(), kOnBoard);
  EXPECT_FALSE(s.screen().indicatorShown());
}

// A stored save whose photo did not arrive says so; the next press sends only the photo, so
// the board gets one entry, with its picture.
TEST_F(PhotoExerciseTest, AFailedUploadIsToldAndTheNextPressUploadsOnlyThePhoto) {
  openForm();
  const std::string picture = choose(photo("fiets", 0.2, 0.5, 0.8));
  write("Een oude fiets in de zon");
  tick();
  s.service().faults().add("upload.php", "metnieuweogen", Fault{FaultKind::DropConnection});
  const auto before = s.service().stored().exercises().size();
  saveAndWait();
  EXPECT_EQ(s.alertText(), kPhotoNotSent);
  EXPECT_FALSE(s.screen().indicatorShown());
  ASSERT_TRUE(s.person().pressAlertButton("Ok"));
  ASSERT_EQ(saves().size(), 1u);
  ASSERT_EQ(uploads().size(), 1u);
  EXPECT_FALSE(s.service().stored().picture("uploads/oefeningen/sq_" + picture));

  saveAndWait();
  EXPECT_EQ(saves().size(), 1u);
  ASSERT_EQ(uploads().size(), 2u);
  EXPECT_EQ(uploads()[1].field("filename"), picture);
  EXPECT_EQ(s.alertText(), kOnWall);
  ASSERT_TRUE(s.person().pressAlertButton("OK"));
  EXPECT_EQ(s.service().stored().exercises().size(), before + 1);
  EXPECT_TRUE(s.service().stored().picture("uploads/oefeningen/sq_" + picture));

  // Once the photo is up, a further save is a new entry, as before.
  saveAndWait();
  EXPECT_EQ(saves().size(), 2u);
  EXPECT_EQ(s.service().stored().exercises().size(), before + 2);
  ASSERT_TRUE(s.person().pressAlertButton("OK"));

  // A new form forgets a photo that did not arrive.
  s.service().faults().add("upload.php", "metnieuweogen", Fault{FaultKind::DropConnection});
  saveAndWait();
  ASSERT_TRUE(s.person().pressAlertButton("Ok"));
  openForm();
  write("Wolken");
  saveAndWait();
  EXPECT_EQ(saves().size(), 4u);
  EXPECT_EQ(saves()[3].field("image"), "");
}

// The save's own answers: each says what went wrong, sends no picture and leaves no indicator.
TEST_F(PhotoExerciseTest, AFailedSaveIsToldAndSendsNoPicture) {
  struct Case {
    const char* what;
    std::optional<FaultKind> fault;  // none: a refusal
    const char* alert;
  };
  const Case cases[] = {
      {"no connection", FaultKind::DropConnection, "Fout / Controleer je internetverbinding. / Ok"},
      {"an empty answer", FaultKind::EmptyBody,
       "Fout / De oefening kon niet worden opgeslagen, controleer je internetverbinding. / Ok"},
      {"an answer that is no JSON", FaultKind::NonJsonBody,
       "Fout / De oefening kon niet worden opgeslagen, controleer je internetverbinding. / Ok"},
      {"a refusal", std::nullopt, "Fout / Je bent niet meer ingelogd. Log opnieuw in. / Ok"},
  };
  openForm();
  choose(photo("boom", 0.1, 0.6, 0.2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.service().requests().clear();
    s.withSpoiledSave("metnieuweogen.php", c.fault, [&] { saveAndWait(); });
    EXPECT_EQ(s.alertText(), c.alert);
    EXPECT_FALSE(s.screen().indicatorShown());
    EXPECT_TRUE(uploads().empty());
    ASSERT_TRUE(s.person().pressAlertButton("Ok"));
  }
}

// The crop: a kept square replaces the one before; a cancelled crop leaves it as it was.
TEST_F(PhotoExerciseTest, ACancelledCropKeepsTheEarlierPhoto) {
  openForm();
  EXPECT_EQ(square(), "images/oefening_4_kiesfoto.png");
  // Cancelled before any photo: the placeholder stays.
  choose(photo("eerst", 0.5, 0.5, 0.5), false);
  EXPECT_EQ(square(), "images/oefening_4_kiesfoto.png");

  const std::string first = choose(photo("schelp", 0.9, 0.8, 0.7));
  EXPECT_NE(square().find(first), std::string::npos) << square();
  s.wait(1000);  // a second later, so the next name differs
  const std::string cancelled = choose(photo("wolk", 0.3, 0.3, 0.9), false);
  EXPECT_NE(cancelled, first);
  EXPECT_NE(square().find(first), std::string::npos) << square();
  // The square still starts the choice, and the save sends the kept photo.
  s.wait(1000);
  const std::string second = choose(photo("blad", 0.2, 0.7, 0.1));
  EXPECT_NE(square().find(second), std::string::npos) << square();
  EXPECT_TRUE(fs::exists(s.harness.documentsDir() / first));
  saveAndWait();
  ASSERT_EQ(saves().size(), 1u);
  EXPECT_EQ(saves()[0].field("image"), second);
  ASSERT_TRUE(s.person().pressAlertButton("OK"));

  // Another tab and the form again: empty, no photo.
  openForm();
  EXPECT_EQ(square(), "images/oefening_4_kiesfoto.png");
  EXPECT_EQ(box().text(), PhotoExerciseScreen::kPlaceholder);
  EXPECT_FALSE(screen().markDoneRow()->isTicked());
}

// While the crop overlay lies over the form, the box is out of sight and cannot be edited.
TEST_F(PhotoExerciseTest, TheBoxHidesUnderTheCropOverlayAndComesBackAfter) {
  openForm();
  ASSERT_TRUE(s.person().tapName("fotoVak"));
  ASSERT_TRUE(s.person().pressAlertButton("Use camera"));
  const std::string name = s.harness.photos().pendingName();
  EXPECT_EQ(name.rfind("metnieuweogen_" + s.app().profiel().profiel_UserId + "_", 0), 0u) << name;
  ASSERT_TRUE(s.person().deliverPhoto(photo("camera", 0.4, 0.4, 0.4)));
  EXPECT_EQ(box().alpha(), 0);
  EXPECT_FALSE(box().isEditable());
  ASSERT_TRUE(s.person().tapName("buttons/gebruiken"));
  EXPECT_EQ(box().alpha(), 1);
  EXPECT_TRUE(box().isEditable());
}

// Signed out (a refused check on resume leaves the screen standing), the square and the box
// answer with "Inloggen" and nothing else happens.
TEST_F(PhotoExerciseTest, SignedOutTheSquareAndTheBoxAskToSignIn) {
  openForm();
  s.app().session().clearSessionState();
  ASSERT_TRUE(s.person().tapName("fotoVak"));
  EXPECT_EQ(s.alertText(), kSignIn);
  ASSERT_TRUE(s.person().pressAlertButton("OK"));
  EXPECT_EQ(s.alertText(), "");
  EXPECT_FALSE(s.harness.photos().pending());

  const double boxY = box().y();
  tapBox();
  s.wait(250);
  EXPECT_EQ(s.alertText(), kSignIn);
  ASSERT_TRUE(s.person().pressAlertButton("OK"));
  EXPECT_EQ(box().text(), PhotoExerciseScreen::kPlaceholder);
  EXPECT_EQ(box().y(), boxY);
  EXPECT_EQ(s.screen().focusedField(), nullptr);
  EXPECT_TRUE(s.service().requests().all().empty());
}

// The form at its fixed places, measured from the same origin as the cursor on every phone;
// editing shows the page as if dragged 215 up, wherever the drag had left it, and a touch on
// the shield brings everything back.
class PhotoExercisePlacementTest : public PhotoExerciseTest,
                                   public testing::WithParamInterface<engine::DeviceProfile> {
 protected:
  PhotoExercisePlacementTest() : PhotoExerciseTest(GetParam()) {}

  void expectAt(const std::string& name, double x, double y) {
    SCOPED_TRACE(name);
    const auto o = s.screen().findName(name);
    ASSERT_TRUE(o) << s.screen().describe();
    EXPECT_NEAR(o->bounds.xMin, x, 0.01);
    EXPECT_NEAR(o->bounds.yMin, y, 0.01);
  }
};

TEST_P(PhotoExercisePlacementTest, TheFormStandsAtItsPlacesAndShiftsWhileTheBoxIsEdited) {
  ASSERT_TRUE(s.chooseTab("invullen"));
  const double top = s.app().geometry().topY;
  EXPECT_EQ(box().alpha(), 0);
  s.wait(300);
  EXPECT_EQ(box().alpha(), 0);
  s.wait(400);
  EXPECT_EQ(box().alpha(), 1);
  expectAt("fotoVak", 22, top + 100);
  expectAt("markDoneButton", 210, top + 510);
  expectAt("markDoneCheckbox", 20, top + 514);
  EXPECT_NEAR(box().x(), 25, 0.01);
  EXPECT_NEAR(box().y(), top + 380, 0.01);
  EXPECT_NEAR(box().width(), 267, 0.01);
  EXPECT_NEAR(box().height(), 100, 0.01);

  // Dragged a little first: the shift does not depend on it.
  s.person().drag(5, top + 300, 5, top + 280, 200);
  s.wait(500);
  tapBox();
  s.wait(250);
  EXPECT_EQ(box().text(), "");
  expectAt("fotoVak", 22, top + 100 - 215);
  expectAt("markDoneButton", 210, top + 510 - 215);
  EXPECT_NEAR(box().y(), top + 165, 0.01);
  ASSERT_TRUE(s.person().type("Een lepel"));
  touchShield();
  expectAt("fotoVak", 22, top + 100);
  expectAt("markDoneButton", 210, top + 510);
  EXPECT_NEAR(box().y(), top + 380, 0.01);
  EXPECT_EQ(box().text(), "Een lepel");

  // Emptied, the box gets its placeholder back; text past 250 bytes is cut at a whole
  // character.
  tapBox();
  s.wait(250);
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(s.harness.engine().fields().backspace());
  touchShield();
  EXPECT_EQ(box().text(), PhotoExerciseScreen::kPlaceholder);
  tapBox();
  s.wait(250);
  ASSERT_TRUE(s.person().type(std::string(249, 'a') + "\xC3\xA9"));
  EXPECT_EQ(box().text(), std::string(249, 'a'));
}

INSTANTIATE_TEST_SUITE_P(Phones, PhotoExercisePlacementTest,
                         testing::Values(DeviceProfiles::desktop(), DeviceProfiles::tallIPhone(),
                                         DeviceProfiles::iPad()),
                         deviceName);

}  // namespace
}  // namespace mivaratest
