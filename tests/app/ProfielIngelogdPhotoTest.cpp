// The photo of the own profile: what shows for the account's photo name and each outcome of
// its fetch, the photo choice and the crop that replaces it, and a save with a new photo, whose
// upload must arrive before "Opgeslagen" shows.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ProfielIngelogdTest.h"

namespace mivaratest {
namespace {

using standin::Fault;
using standin::FaultKind;

constexpr const char* kPhotoProblem =
    "Fout / Je gegevens zijn opgeslagen, maar je foto kon niet worden verstuurd. Probeer het nog "
    "eens. / Ok";

class ProfielPhotoTest : public ProfielIngelogdTest {
 protected:
  void expectAt(const std::string& name, double x, double w, double h) {
    const auto o = shown(name);
    ASSERT_TRUE(o) << name << ": " << screen().describe();
    EXPECT_NEAR(o->bounds.xMin, x, kNear) << name;
    EXPECT_NEAR(o->bounds.yMin, topY() + 300, kNear) << name;
    EXPECT_NEAR(o->bounds.width(), w, kNear) << name;
    EXPECT_NEAR(o->bounds.height(), h, kNear) << name;
  }
  std::vector<standin::LoggedRequest> fetches() { return service().requests().to("uploads"); }
};

TEST_F(ProfielPhotoTest, ThePhotoAreaShowsWhatTheFetchBrings) {
  struct Case {
    const char* what;
    std::string photo;               // the account's `profile_photo`
    bool onService;                  // the service holds that picture
    std::optional<FaultKind> fault;  // what its fetch suffers
    const char* showsAt147;          // "" for nothing
    bool mask;
    bool fetched;
  };
  const Case cases[] = {
      {"no photo", "", false, std::nullopt, "dummyprofiel", true, false},
      {"a name that is no plain file name", "../anna.jpg", false, std::nullopt, "dummyprofiel",
       true, false},
      {"a photo the service holds", "anna.jpg", true, std::nullopt, "profiel_foto", true, true},
      {"a fetch that brings no file", "anna.jpg", true, FaultKind::EmptyBody, "profiel_geenfoto",
       false, true},
      {"a photo the service does not hold", "anna.jpg", false, std::nullopt, "profiel_geenfoto",
       false, true},
      {"a failed fetch", "anna.jpg", true, FaultKind::DropConnection, "", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    account.profilePhoto = c.photo;
    picturesOnService =
        c.onService ? std::vector<std::string>{c.photo} : std::vector<std::string>{};
    boot(DeviceProfiles::desktop());
    if (c.fault) service().faults().add("uploads", "profiel/" + c.photo, Fault{*c.fault});
    signInAndOpen();
    for (const char* name : {"dummyprofiel", "profiel_foto", "profiel_geenfoto"}) {
      if (name == std::string(c.showsAt147)) {
        expectAt(name, 147, 60, 60);
      } else {
        EXPECT_FALSE(shown(name)) << name;
      }
    }
    EXPECT_EQ(shown("masker_profielfoto").has_value(), c.mask);
    if (c.mask) expectAt("masker_profielfoto", 147, 140, 70);
    // The change label lies on top in every case.
    const auto objects = screen().objects();
    ASSERT_FALSE(objects.empty());
    std::string topmostOfPage;
    for (const auto& o : objects)
      if (o.name == "buttons/wijzigen" || o.name == "masker_profielfoto" ||
          (*c.showsAt147 != '\0' && o.name == c.showsAt147))
        topmostOfPage = o.name;
    EXPECT_EQ(topmostOfPage, "buttons/wijzigen");
    // The full-size picture, into the documents directory; a name that is no plain file name
    // is never asked for.
    const auto asked = fetches();
    if (c.fetched) {
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0].path, "/uploads/profiel/" + c.photo);
    } else {
      EXPECT_TRUE(asked.empty());
    }
    if (c.showsAt147 == std::string("profiel_foto")) {
      EXPECT_TRUE(std::filesystem::exists(harness->documentsDir() / c.photo));
    }

    // Where a tap target is left, it and the change label start the photo choice (the label
    // also where no mask lies under it); where nothing shows, neither starts anything.
    const bool choosable = c.mask || c.showsAt147 == std::string("profiel_geenfoto");
    for (const auto& device : {DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()}) {
      SCOPED_TRACE(device.model);
      if (device.pixelHeight != DeviceProfiles::desktop().pixelHeight) {
        boot(device);
        if (c.fault) service().faults().add("uploads", "profiel/" + c.photo, Fault{*c.fault});
        signInAndOpen();
      }
      const std::function<void()> taps[] = {
          [&] { person().tap(170, topY() + 330); },
          [&] { ASSERT_TRUE(person().tapName("buttons/wijzigen")); }};
      for (const auto& tap : taps) {
        tap();
        if (choosable) {
          EXPECT_EQ(alertText(), "Change picture /  / Cancel / Choose from library / Use camera");
          ASSERT_TRUE(person().pressAlertButton("Cancel"));
        }
        EXPECT_EQ(alertText(), "");
      }
    }
  }
}

TEST_F(ProfielPhotoTest, ACropReplacesPhotoAndMaskSevenUnitsFurtherLeftOnEveryPhone) {
  for (const auto& device : {DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()}) {
    SCOPED_TRACE(device.model + " " + std::to_string(device.pixelHeight));
    open(device);
    expectAt("dummyprofiel", 147, 60, 60);
    const std::string name = cropPhoto();
    expectAt("profiel_foto", 140, 60, 60);
    expectAt("masker_profielfoto", 140, 140, 70);
    EXPECT_FALSE(shown("dummyprofiel"));
    const auto photo = shown("profiel_foto");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->image, name);
    // Photo, then mask, then the label on top.
    std::vector<std::string> order;
    for (const auto& o : screen().objects())
      if (o.name == "profiel_foto" || o.name == "masker_profielfoto" ||
          o.name == "buttons/wijzigen")
        order.push_back(o.name);
    EXPECT_EQ(order,
              (std::vector<std::string>{"profiel_foto", "masker_profielfoto", "buttons/wijzigen"}));
    // The fields came back onto the page when the overlay closed.
    EXPECT_EQ(field(kUsername).alpha(), 1);
    EXPECT_NEAR(field(kUsername).y(), topY() + 112 + app().fonts().textFieldPositionCorrection,
                kNear);
    // The new mask starts the photo choice again.
    ASSERT_TRUE(person().tapName("masker_profielfoto"));
    EXPECT_EQ(alertText(), "Change picture /  / Cancel / Choose from library / Use camera");
    ASSERT_TRUE(person().pressAlertButton("Cancel"));
  }
}

TEST_F(ProfielPhotoTest, TheCropOverlayLetsTouchesBesideItsControlsReachThePage) {
  open();
  startPhotoChoice();
  ASSERT_TRUE(person().deliverPhoto(photoFile()));
  ASSERT_EQ(screen().overlay(), "changepicture");
  // Under the overlay's grey, below its frame, lies the account-cancellation link.
  person().tap(80, 525);
  EXPECT_EQ(harness->browser().opened(),
            (std::vector<std::string>{harness->baseUrl() + "uitschrijven.php"}));
}

TEST_F(ProfielPhotoTest, CancellingTheAlertThePickerOrTheCropKeepsThePhoto) {
  account.profilePhoto = "anna.jpg";
  picturesOnService = {"anna.jpg"};
  struct Case {
    const char* what;
    const char* alertAnswer;
    bool leavesPicker;
  };
  for (const Case& c : {Case{"the alert", "Cancel", false}, Case{"the picker", "Use camera", true},
                        Case{"the crop", "Choose from library", false}}) {
    SCOPED_TRACE(c.what);
    open();
    startPhotoChoice(c.alertAnswer);
    if (c.leavesPicker) {
      ASSERT_TRUE(person().leavePicker());
    } else if (std::string(c.alertAnswer) != "Cancel") {
      ASSERT_TRUE(person().deliverPhoto(photoFile()));
      ASSERT_TRUE(person().tapName("buttons/annuleren"));
    }
    EXPECT_EQ(screen().overlay(), "");
    expectAt("profiel_foto", 147, 60, 60);
    EXPECT_EQ(shown("profiel_foto")->image, "anna.jpg");
    pressSave();
    ASSERT_TRUE(person().waitForNetwork());
    EXPECT_EQ(alertText(), kSaved);
    answerAlert();
    EXPECT_TRUE(uploads().empty());
    EXPECT_EQ(accountRows()[0][7], "anna.jpg");
    EXPECT_EQ(app().profiel().profiel_Foto, "anna.jpg");
  }
}

// A later choice that brings no used crop leaves the photo cropped before it: the save uploads
// that photo, so "Opgeslagen" is true, and the next build of the page shows it.
TEST_F(ProfielPhotoTest, AChoiceWithoutACropKeepsTheCroppedPhotoForTheSave) {
  struct Case {
    const char* what;
    const char* alertAnswer;
    bool leavesPicker;
  };
  const Case cases[] = {{"the alert cancelled", "Cancel", false},
                        {"the picker left", "Use camera", true},
                        {"the crop cancelled", "Choose from library", false}};
  for (const auto& device : {DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(device.model + " " + std::to_string(device.pixelHeight) + ", " + c.what);
      open(device);
      const std::string name = cropPhoto();
      // A name holds the second it was made in.
      wait(1000);
      ASSERT_TRUE(person().tapName("buttons/wijzigen"));
      ASSERT_TRUE(person().pressAlertButton(c.alertAnswer));
      if (c.leavesPicker) {
        ASSERT_TRUE(person().leavePicker());
      } else if (std::string(c.alertAnswer) != "Cancel") {
        ASSERT_TRUE(person().deliverPhoto(photoFile()));
        ASSERT_TRUE(person().tapName("buttons/annuleren"));
      }
      expectAt("profiel_foto", 140, 60, 60);
      EXPECT_EQ(shown("profiel_foto")->image, name);

      pressSave();
      ASSERT_TRUE(person().waitForNetwork());
      EXPECT_EQ(alertText(), kSaved);
      answerAlert();
      ASSERT_EQ(uploads().size(), 1u);
      EXPECT_EQ(uploads()[0].field("filename"), name);
      EXPECT_TRUE(service().stored().picture("uploads/profiel/" + name));
      EXPECT_EQ(app().profiel().profiel_Foto, name);
      EXPECT_EQ(accountRows()[0][7], name);

      chooseTab("statistieken");
      ASSERT_TRUE(person().waitForNetwork());
      chooseTab("profielwijzigen");
      ASSERT_TRUE(person().waitForNetwork());
      wait(0);
      expectAt("profiel_foto", 147, 60, 60);
      EXPECT_EQ(shown("profiel_foto")->image, name);
    }
  }
}

TEST_F(ProfielPhotoTest, ASaveWithACroppedPhotoSaysSavedOnlyOnceTheUploadHasEnded) {
  open();
  const std::string name = cropPhoto();
  service().faults().add("upload.php", "profiel", Fault{FaultKind::Hold});
  fill(kBio, "Met foto.");
  pressSave();
  ASSERT_TRUE(person().waitForNetworkUntil(
      [&] { return service().faults().heldCount("upload.php", "profiel") == 1; }));
  // The update is in and stored, just as without a photo, and names the new photo; the
  // indicator stays while the photo goes up, and nothing is said yet.
  ASSERT_EQ(updates().size(), 1u);
  const std::string sessionid = app().profiel().profiel_SessieId;
  EXPECT_EQ(
      accountRows(),
      (std::vector<std::vector<std::string>>{{"1", "Anna", user.uniqueuserid, kAddress,
                                              digestOf(kTypedPassword), "0", "2", name, "1"}}));
  EXPECT_EQ(app().profiel().profiel_Foto, name);
  EXPECT_EQ(app().profiel().profiel_Bio, "Met foto.");
  wait(1000);
  EXPECT_TRUE(screen().indicatorShown());
  EXPECT_EQ(alertText(), "");
  // A press meanwhile does nothing.
  pressSave();
  service().faults().release("upload.php", "profiel");
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_FALSE(screen().indicatorShown());
  EXPECT_EQ(alertText(), kSaved);
  EXPECT_EQ(updates().size(), 1u);
  ASSERT_EQ(uploads().size(), 1u);
  const standin::LoggedRequest up = uploads()[0];
  EXPECT_EQ(up.fieldNames(),
            (std::vector<std::string>{"type", "uniqueuserid", "sessionid", "filename"}));
  EXPECT_EQ(up.field("type"), "profiel");
  EXPECT_EQ(up.field("uniqueuserid"), user.uniqueuserid);
  EXPECT_EQ(up.field("sessionid"), sessionid);
  EXPECT_EQ(up.field("filename"), name);
  EXPECT_TRUE(service().stored().picture("uploads/profiel/" + name));
  EXPECT_EQ(service().stored().userByEmail(kAddress)->profilePhoto, name);
}

TEST_F(ProfielPhotoTest, APhotoThatDidNotArriveIsToldAndTheNextPressSendsOnlyThePhoto) {
  open();
  const std::string name = cropPhoto();
  service().faults().add("upload.php", "profiel", Fault{FaultKind::ServerError, {}, 2});
  pressSave();
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(alertText(), kPhotoProblem);
  answerAlert();
  EXPECT_FALSE(screen().indicatorShown());
  EXPECT_EQ(accountRows()[0][7], name);

  // Changed texts are a new save: the update goes again, with the photo after it.
  fill(kBio, "Nog een keer.");
  pressSave();
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(alertText(), kPhotoProblem);
  answerAlert();
  EXPECT_EQ(updates().size(), 2u);
  EXPECT_EQ(uploads().size(), 2u);

  // The same texts again: only the photo goes, with the indicator shown meanwhile.
  service().faults().add("upload.php", "profiel", Fault{FaultKind::Hold});
  pressSave();
  ASSERT_TRUE(person().waitForNetworkUntil(
      [&] { return service().faults().heldCount("upload.php", "profiel") == 1; }));
  EXPECT_TRUE(screen().indicatorShown());
  service().faults().release("upload.php", "profiel");
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(alertText(), kSaved);
  EXPECT_EQ(updates().size(), 2u);
  ASSERT_EQ(uploads().size(), 3u);
  EXPECT_EQ(uploads()[2].field("filename"), name);
  EXPECT_TRUE(service().stored().picture("uploads/profiel/" + name));
}

}  // namespace
}  // namespace mivaratest
