// The mood wall's new-post composer: the panel's slide with its box, the text's byte limit, the
// photo through the photo choice and the crop overlay, what a press on "plaatsen" sends and
// tells, the photo's upload after a stored post and what a failed upload leaves for the next
// press, the Facebook step, and the box under overlays, at a resume and when the wall is left.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FeedTest.h"
#include "PlainPhoto.h"
#include "app/state/ScreenIds.h"
#include "engine/backends/headless/HeadlessFacebook.h"
#include "support/SignedInStart.h"

namespace mivaratest {
namespace {

namespace fs = std::filesystem;
using mivara::PostComposer;
using mivara::PostComposerSave;
using standin::Fault;
using standin::FaultKind;

constexpr const char* kStored = "Opgeslagen / Je post is opgeslagen! / Ok";
constexpr const char* kNothing = "Fout / Vul een tekst in of kies een foto / Ok";
constexpr const char* kNotStored =
    "Fout / Je post kon niet worden opgeslagen, controleer je internetverbinding. / Ok";

std::string alertOf(const char* title, const char* message) {
  return std::string(title) + " / " + message + " / Ok";
}

class PostComposerTest : public FeedTest {
 protected:
  void SetUp() override {}

  // A wall with a few posts, signed in, its first page loaded.
  void openWall(HarnessOptions options = {}) {
    freshHarness(std::move(options));
    seedPosts(3);
    launchSignedIn();
    loadFirstPage();
  }
  PostComposer& composer() { return wall().composer(); }
  engine::NativeField& box() { return *composer().box(); }
  double topY() { return app().geometry().topY; }
  bool isShownOpen() { return composer().isOpen() && composer().panel()->y() == topY(); }

  void openComposer() {
    ASSERT_TRUE(person().tapName("newPostZone"));
    wait(PostComposer::kSlideMs + 40);
    ASSERT_TRUE(isShownOpen());
  }
  // Writes into the box and ends typing with a tap on the panel beside it.
  void write(const std::string& text) {
    tapBox();
    ASSERT_TRUE(person().type(text));
    endTyping();
  }
  void tapBox() {
    person().tap(box().x() + box().width() / 2, box().y() + box().height() / 2);
    wait(50);
  }
  void endTyping() {
    person().tap(8, topY() + 200);
    wait(50);
  }
  // A plain photo of that colour, where a picker can deliver it from.
  fs::path photo(const std::string& name, double r, double g, double b) {
    return writePlainPhoto(harness().documentsDir().parent_path() / (name + ".jpg"), 400, 300, r, g,
                           b);
  }
  // Chooses a photo through the choose button and the crop overlay, kept with "gebruiken" or
  // thrown away with "annuleren"; the picture name the picker wrote under.
  std::string choose(const fs::path& picture, bool keep = true) {
    EXPECT_TRUE(person().tapName("composerKiesFoto"));
    EXPECT_TRUE(person().pressAlertButton("Choose from library"));
    EXPECT_TRUE(app().nav().resumeNewPost);
    const std::string name = harness().photos().pendingName();
    EXPECT_TRUE(person().deliverPhoto(picture));
    EXPECT_EQ(screen().overlay(), "changepicture");
    EXPECT_TRUE(person().tapName(keep ? "buttons/gebruiken" : "buttons/annuleren"));
    EXPECT_EQ(screen().overlay(), "");
    return name;
  }
  // The picture of the preview, also while the panel is out of sight.
  std::string preview() {
    for (const auto& child : composer().panel()->children())
      if (child->name() == "composerPreview")
        if (auto* image = dynamic_cast<const engine::ImageObject*>(child.get()))
          return image->source();
    return "";
  }
  void press() { ASSERT_TRUE(person().tapName("composerPlaatsen")) << screen().describe(); }
  void pressAndWait() {
    press();
    ASSERT_TRUE(person().waitForNetwork());
    wait(0);
  }
  std::vector<standin::LoggedRequest> adds() { return service().requests().to("posts.php", "add"); }
  std::vector<standin::LoggedRequest> uploads() {
    return service().requests().to("upload.php", "posts");
  }
  double bannerY() { return wall().banner().group()->y(); }
  std::string alertText() { return screen().alertLine(); }
  // Closed, as after the back arrow or a stored post: the text and the photo are gone.
  void expectClosedAndEmpty() {
    wait(PostComposer::kSlideMs + 40);
    EXPECT_FALSE(composer().isOpen());
    EXPECT_EQ(composer().panel()->y(), PostComposer::kClosedY);
    EXPECT_EQ(box().y(), PostComposer::kBoxClosedY);
    EXPECT_EQ(box().text(), PostComposer::kPlaceholder);
    EXPECT_EQ(composer().photoChoice().adoptedName(), "");
    EXPECT_EQ(preview(), "images/button_foto.png");
  }
};

class PostComposerFrameTest : public PostComposerTest,
                              public testing::WithParamInterface<engine::DeviceProfile> {};

// The panel and its box slide down together from above the screen to the top of the visible
// area; the back arrow slides them back and forgets the text and the photo, not the switches.
TEST_P(PostComposerFrameTest, SlidesDownWithItsBoxAndBackForgettingTextAndPhoto) {
  openWall({GetParam()});
  EXPECT_EQ(composer().panel()->y(), PostComposer::kClosedY);
  EXPECT_EQ(box().x(), 26);
  EXPECT_EQ(box().y(), PostComposer::kBoxClosedY);
  EXPECT_EQ(box().text(), PostComposer::kPlaceholder);
  EXPECT_TRUE(app().activeTextBoxes().empty());

  ASSERT_TRUE(person().tapName("newPostZone"));
  wait(PostComposer::kSlideMs / 2);
  EXPECT_GT(composer().panel()->y(), PostComposer::kClosedY);
  EXPECT_LT(composer().panel()->y(), topY());
  wait(PostComposer::kSlideMs / 2 + 40);
  EXPECT_EQ(composer().panel()->y(), topY());
  EXPECT_EQ(box().y(), topY() + PostComposer::kBoxOffset);
  // In front of the header and the banner; the inert shield stays on top.
  const engine::Group& view = wall().view();
  EXPECT_EQ(view.indexOf(composer().panel().get()).value(), view.size() - 2);
  for (const char* name : {"composerBack", "composerPlaatsen", "composerKiesFoto",
                           "visibilitySwitch", "facebookCheckbox"}) {
    EXPECT_TRUE(screen().findName(name)) << name;
  }
  EXPECT_EQ(screen().findName("composerBack")->bounds.xMin, app().geometry().leftX + 5);
  EXPECT_EQ(screen().findName("composerPlaatsen")->bounds.xMax, app().geometry().rightX - 3);

  write("Een goede dag");
  const std::string picture = choose(photo("zon", 0.9, 0.7, 0.2));
  EXPECT_EQ(preview(), picture);
  ASSERT_TRUE(person().tapName("visibilitySwitch"));
  ASSERT_TRUE(person().tapName("facebookCheckbox"));

  ASSERT_TRUE(person().tapName("composerBack"));
  expectClosedAndEmpty();
  EXPECT_FALSE(screen().focusedField());
  // Closed, an overlay over the wall takes the photo up no more.
  wall().opener().showPostPopup(std::to_string(service().stored().posts()[0].id));
  wait(500);
  harness().engine().scenes().hideOverlay();
  wait(100);
  EXPECT_EQ(preview(), "images/button_foto.png");

  openComposer();
  EXPECT_TRUE(composer().keepsToOwnBoard());
  EXPECT_TRUE(composer().postsToFacebook());
  press();
  EXPECT_EQ(alertText(), kNothing);
  EXPECT_TRUE(adds().empty());
}

// A stored post whose photo did not arrive keeps its text and its visibility: while only the
// photo is still to go, the box and the switch take no change and look it, so the retry that
// sends the photo alone never drops a correction. Another photo makes it a new post, free again.
TEST_P(PostComposerFrameTest, WhileOnlyThePhotoWaitsTheTextAndSwitchCannotChange) {
  openWall({GetParam()});
  openComposer();
  write("Bloemen van mijn zus");
  const std::string first = choose(photo("bloemen", 0.9, 0.3, 0.5));
  ASSERT_FALSE(composer().keepsToOwnBoard());
  const engine::Color typed = box().textColor();
  service().faults().add("upload.php", "posts", {FaultKind::ServerError});
  pressAndWait();
  EXPECT_EQ(alertText(), alertOf("Fout", PostComposerSave::kPhotoNotSent));
  ASSERT_TRUE(person().pressAlertButton("Ok"));
  const auto stored = service().stored().posts().back();
  EXPECT_EQ(stored.description, "Bloemen van mijn zus");
  EXPECT_FALSE(stored.privately);

  ASSERT_TRUE(screen().findName("visibilitySwitch"));
  EXPECT_FALSE(box().isEditable());
  EXPECT_NE(box().textColor().r, typed.r);
  EXPECT_LT(screen().findName("visibilitySwitch")->alpha, 1);
  tapBox();
  EXPECT_FALSE(person().type(" en mijn moeder"));
  ASSERT_TRUE(person().tapName("visibilitySwitch"));
  EXPECT_FALSE(composer().keepsToOwnBoard());
  EXPECT_EQ(box().text(), "Bloemen van mijn zus");

  // The press sends the photo alone, and what is told matches what the wall holds.
  service().requests().clear();
  pressAndWait();
  EXPECT_EQ(alertText(), kStored);
  EXPECT_TRUE(adds().empty());
  ASSERT_EQ(uploads().size(), 1u);
  EXPECT_EQ(uploads()[0].field("filename"), first);
  ASSERT_TRUE(person().pressAlertButton("Ok"));
  expectClosedAndEmpty();
  EXPECT_TRUE(box().isEditable());

  // Another photo chosen after a failed upload is a new post, with what the user sets now.
  openComposer();
  write("Een nieuwe dag");
  choose(photo("wolken", 0.6, 0.6, 0.7));
  service().faults().add("upload.php", "posts", {FaultKind::ServerError});
  pressAndWait();
  ASSERT_TRUE(person().pressAlertButton("Ok"));
  EXPECT_FALSE(box().isEditable());
  wait(1000);
  const std::string third = choose(photo("zon", 0.9, 0.8, 0.2));
  EXPECT_TRUE(box().isEditable());
  EXPECT_EQ(box().textColor().r, typed.r);
  EXPECT_EQ(screen().findName("visibilitySwitch")->alpha, 1);
  box().setText("");
  write("Toch liever de zon");
  ASSERT_TRUE(person().tapName("visibilitySwitch"));
  service().requests().clear();
  pressAndWait();
  EXPECT_EQ(alertText(), kStored);
  ASSERT_EQ(adds().size(), 1u);
  EXPECT_EQ(adds()[0].field("description"), "Toch liever de zon");
  EXPECT_EQ(adds()[0].field("privately"), "1");
  EXPECT_EQ(adds()[0].field("image"), third);
}

// Text only, photo only, both and neither, kept to the own board or not: what "add" carries in
// its order, the upload after it, what the user is told, and the composer closed with the
// banner in after every stored post.
TEST_F(PostComposerTest, SendsTheTextThePhotoOrBothAndRefusesNeither) {
  openWall();
  struct Case {
    const char* what;
    std::string text;  // "" leaves the placeholder
    bool withPhoto;
    bool onlyMe;
    const char* alert;
  };
  const Case cases[] = {
      {"neither", "", false, false, kNothing},
      {"only the placeholder typed back", PostComposer::kPlaceholder, false, false, kNothing},
      {"text only", "Vandaag een stukje gewandeld & koffie gedronken", false, false, kStored},
      {"photo only", "", true, false, kStored},
      {"both, kept to the own board", "Mijn tuin", true, true, kStored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!composer().isOpen()) openComposer();
    std::string picture;
    if (c.withPhoto) picture = choose(photo(c.what, 0.2, 0.6, 0.9));
    if (!c.text.empty()) write(c.text);
    if (composer().keepsToOwnBoard() != c.onlyMe) {
      ASSERT_TRUE(person().tapName("visibilitySwitch"));
    }
    // The crop overlay's close asks the wall for its totals: that answer comes first.
    ASSERT_TRUE(clearRequestLog(harness()));
    const auto posts = service().stored().posts().size();
    pressAndWait();

    EXPECT_EQ(alertText(), c.alert);
    EXPECT_FALSE(screen().indicatorShown());
    ASSERT_TRUE(person().pressAlertButton("Ok"));
    if (c.alert == kNothing) {
      EXPECT_TRUE(service().requests().all().empty());
      EXPECT_TRUE(isShownOpen());
      continue;
    }
    ASSERT_EQ(adds().size(), 1u);
    const standin::LoggedRequest sent = adds()[0];
    EXPECT_EQ(sent.fieldNames(), (std::vector<std::string>{"action", "uniqueuserid", "sessionid",
                                                           "description", "image", "privately"}));
    EXPECT_EQ(sent.field("uniqueuserid"), reader.uniqueuserid);
    EXPECT_EQ(sent.field("sessionid"), app().profiel().profiel_SessieId);
    EXPECT_EQ(sent.field("description"), c.text);
    EXPECT_EQ(sent.field("image"), picture);
    EXPECT_EQ(sent.field("privately"), c.onlyMe ? "1" : "0");
    if (c.withPhoto) {
      // The photo goes up only after the stored post, under its kind.
      ASSERT_EQ(uploads().size(), 1u);
      EXPECT_EQ(service().requests().all().back().script, "upload.php");
      EXPECT_EQ(uploads()[0].field("filename"), picture);
      EXPECT_EQ(picture.rfind("post_" + app().profiel().profiel_UserId + "_", 0), 0u) << picture;
    } else {
      EXPECT_TRUE(uploads().empty());
    }
    const auto stored = service().stored().posts();
    ASSERT_EQ(stored.size(), posts + 1);
    EXPECT_EQ(stored.back().description, c.text);
    EXPECT_EQ(stored.back().privately, c.onlyMe);
    expectClosedAndEmpty();
    EXPECT_EQ(bannerY(), topY() + mivara::NewPostsBanner::kShownY);
    // The switches keep their states.
    EXPECT_EQ(composer().keepsToOwnBoard(), c.onlyMe);
  }
}

// A post that was not stored leaves the composer open with what it held, the indicator off.
TEST_F(PostComposerTest, APostNotStoredLeavesTheComposerOpenWithItsTextAndPhoto) {
  openWall();
  struct Case {
    const char* what;
    Fault fault;
    std::string alert;
  };
  const Case cases[] = {
      {"dropped", {FaultKind::DropConnection}, kNotStored},
      {"empty", {FaultKind::EmptyBody}, kNotStored},
      {"not JSON", {FaultKind::NonJsonBody}, kNotStored},
      {"refused",
       {FaultKind::Body, {}, 1, R"({"status":"ERROR","message":"Je sessie is verlopen."})"},
       "Fout / Je sessie is verlopen. / Ok"},
  };
  openComposer();
  write("Een zware dag vandaag");
  const std::string picture = choose(photo("regen", 0.4, 0.4, 0.5));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto posts = service().stored().posts().size();
    service().faults().add("posts.php", "add", c.fault);
    ASSERT_TRUE(clearRequestLog(harness()));
    pressAndWait();
    EXPECT_EQ(alertText(), c.alert);
    EXPECT_FALSE(screen().indicatorShown());
    ASSERT_TRUE(person().pressAlertButton("Ok"));
    EXPECT_TRUE(uploads().empty());
    EXPECT_EQ(service().stored().posts().size(), posts);
    wait(PostComposer::kSlideMs + 40);
    EXPECT_TRUE(isShownOpen());
    EXPECT_EQ(box().text(), "Een zware dag vandaag");
    EXPECT_EQ(preview(), picture);
  }
}

// A stored post whose photo did not arrive says so; the next press sends only the photo, so
// the wall gets one post, with its photo.
TEST_F(PostComposerTest, AFailedUploadIsToldAndTheNextPressSendsOnlyThePhoto) {
  openWall();
  openComposer();
  write("Bloemen van mijn zus");
  const std::string picture = choose(photo("bloemen", 0.9, 0.3, 0.5));
  service().faults().add("upload.php", "posts", {FaultKind::DropConnection});
  pressAndWait();
  EXPECT_EQ(alertText(), alertOf("Fout", PostComposerSave::kPhotoNotSent));
  EXPECT_FALSE(screen().indicatorShown());
  ASSERT_TRUE(person().pressAlertButton("Ok"));
  EXPECT_EQ(adds().size(), 1u);
  ASSERT_TRUE(composer().save().storedWithoutPhoto());
  wait(PostComposer::kSlideMs + 40);
  EXPECT_TRUE(isShownOpen());

  pressAndWait();
  EXPECT_EQ(alertText(), kStored);
  EXPECT_EQ(adds().size(), 1u);
  ASSERT_EQ(uploads().size(), 2u);
  EXPECT_EQ(uploads()[1].field("filename"), picture);
  const auto stored = service().stored().posts();
  EXPECT_EQ(stored.back().description, "Bloemen van mijn zus");
  EXPECT_TRUE(service().stored().picture("uploads/posts/m_" + picture));
  ASSERT_TRUE(person().pressAlertButton("Ok"));
  expectClosedAndEmpty();
}

// The indicator shows from "add" to the end of the upload, and a second press meanwhile sends
// nothing.
TEST_F(PostComposerTest, TheIndicatorLastsUntilTheUploadAndASecondPressSendsNothing) {
  openWall();
  openComposer();
  const std::string picture = choose(photo("thee", 0.7, 0.5, 0.3));
  service().faults().add("upload.php", "posts", Fault{FaultKind::Hold});
  press();
  ASSERT_TRUE(person().waitForNetworkUntil(
      [&] { return service().faults().heldCount("upload.php", "posts") == 1; }));
  EXPECT_TRUE(screen().indicatorShown());
  press();
  wait(100);
  EXPECT_EQ(adds().size(), 1u);
  EXPECT_EQ(alertText(), "");
  service().faults().release("upload.php", "posts");
  ASSERT_TRUE(person().waitForNetwork());
  wait(0);
  EXPECT_EQ(alertText(), kStored);
  EXPECT_FALSE(screen().indicatorShown());
  EXPECT_EQ(adds().size(), 1u);
  EXPECT_EQ(uploads().size(), 1u);
}

// The answer to a post whose composer was closed while it was being stored still confirms it
// and brings the banner, but leaves alone the next post the user has begun meanwhile: neither
// its text nor its photo, nor (where the first photo did not arrive) its freedom to change.
TEST_F(PostComposerTest, AnAnswerToAClosedComposerLeavesTheNextPostAsItIs) {
  struct Case {
    const char* what;
    bool withPhoto;
    bool uploadFails;
    std::string alert;
  };
  const Case cases[] = {
      {"text only", false, false, kStored},
      {"with a photo", true, false, kStored},
      {"with a photo that did not arrive", true, true,
       alertOf("Fout", PostComposerSave::kPhotoNotSentAfterClosing)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openWall();
    openComposer();
    write("De eerste post");
    if (c.withPhoto) choose(photo("eerste", 0.2, 0.4, 0.9));
    if (c.uploadFails) service().faults().add("upload.php", "posts", {FaultKind::ServerError});
    service().faults().add("posts.php", "add", Fault{FaultKind::Hold});
    press();
    ASSERT_TRUE(person().waitForNetworkUntil(
        [&] { return service().faults().heldCount("posts.php", "add") == 1; }));
    ASSERT_TRUE(person().tapName("composerBack"));
    expectClosedAndEmpty();
    openComposer();
    wait(1000);
    const std::string second = choose(photo("tweede", 0.9, 0.6, 0.1));
    tapBox();
    ASSERT_TRUE(person().type("Half af"));

    service().faults().release("posts.php", "add");
    ASSERT_TRUE(person().waitForNetwork());
    wait(PostComposer::kSlideMs + 40);
    EXPECT_EQ(alertText(), c.alert);
    ASSERT_EQ(service().stored().posts().back().description, "De eerste post");
    // The banner comes for a post that is whole on the wall.
    EXPECT_EQ(bannerY(), topY() + (c.uploadFails ? mivara::NewPostsBanner::kRestY
                                                 : mivara::NewPostsBanner::kShownY));
    ASSERT_TRUE(person().pressAlertButton("Ok"));
    EXPECT_TRUE(isShownOpen());
    EXPECT_EQ(preview(), second);
    EXPECT_FALSE(composer().holdsStoredPost());
    ASSERT_TRUE(person().type(" maar bijna"));
    EXPECT_EQ(box().text(), "Half af maar bijna");
    endTyping();
    service().requests().clear();
    pressAndWait();
    EXPECT_EQ(alertText(), kStored);
    ASSERT_EQ(adds().size(), 1u);
    EXPECT_EQ(adds()[0].field("description"), "Half af maar bijna");
    EXPECT_EQ(adds()[0].field("image"), second);
  }
}

// A text of 250 bytes stays whole; what is typed beyond it is cut off, never inside a
// character.
TEST_F(PostComposerTest, TheTextKeepsItsFirst250Bytes) {
  openWall();
  openComposer();
  tapBox();
  EXPECT_EQ(box().text(), "");
  const std::string full(250, 'a');
  ASSERT_TRUE(person().type(full));
  EXPECT_EQ(box().text(), full);
  ASSERT_TRUE(person().type("b"));
  EXPECT_EQ(box().text(), full);

  box().setText(std::string(249, 'a'));
  ASSERT_TRUE(person().type("\xc3\xa9"));  // é, two bytes
  EXPECT_EQ(box().text(), std::string(249, 'a'));
  endTyping();
  box().setText("");
  tapBox();
  endTyping();
  EXPECT_EQ(box().text(), PostComposer::kPlaceholder);
}

// A crop thrown away after an earlier photo was taken over keeps the earlier one, and that is
// the photo that goes with the post.
TEST_F(PostComposerTest, ACancelledCropKeepsTheEarlierPhoto) {
  openWall();
  openComposer();
  const std::string first = choose(photo("eerste", 0.1, 0.7, 0.3));
  EXPECT_EQ(preview(), first);
  // A name holds the second it was made in.
  wait(1000);
  const std::string second = choose(photo("tweede", 0.8, 0.1, 0.1), false);
  EXPECT_NE(second, first);
  EXPECT_EQ(preview(), first);
  EXPECT_EQ(composer().photoChoice().adoptedName(), first);
  pressAndWait();
  ASSERT_EQ(adds().size(), 1u);
  EXPECT_EQ(adds()[0].field("image"), first);
}

// The Facebook step after a stored post: the login with the application id, then "me/photos"
// with the photo or "me/feed" without. Once the post is stored the composer closes, whatever
// Facebook does, and the user is told the post is stored.
TEST_F(PostComposerTest, TheFacebookStepPostsTheTextAndPhotoOrSaysThePostIsStored) {
  struct Case {
    const char* what;
    std::optional<std::string> appId;
    engine::FacebookLogin login;
    bool graphError;
    bool withPhoto;
    std::string alert;
    const char* endpoint;  // "" when no Graph request goes out
  };
  const Case cases[] = {
      {"no application id", "", engine::FacebookLogin::LoggedIn, false, false,
       alertOf("Fout", PostComposerSave::kNoFacebook), ""},
      {"login refused", std::nullopt, engine::FacebookLogin::Failed, false, false, kStored, ""},
      {"login cancelled", std::nullopt, engine::FacebookLogin::Cancelled, false, true, kStored, ""},
      {"Graph error", std::nullopt, engine::FacebookLogin::LoggedIn, true, false,
       alertOf("Fout", PostComposerSave::kNotPosted), "me/feed"},
      {"posted without photo", std::nullopt, engine::FacebookLogin::LoggedIn, false, false,
       alertOf("Opgeslagen", PostComposerSave::kStoredAndPosted), "me/feed"},
      {"posted with photo", std::nullopt, engine::FacebookLogin::LoggedIn, false, true,
       alertOf("Opgeslagen", PostComposerSave::kStoredAndPosted), "me/photos"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HarnessOptions options;
    options.facebookAppId = c.appId;
    openWall(options);
    engine::HeadlessFacebook& facebook = harness().facebook();
    facebook.setLoginOutcome(c.login);
    if (c.graphError) facebook.setAnswer({true, ""});
    openComposer();
    write("Naar de zee geweest");
    std::string picture;
    if (c.withPhoto) picture = choose(photo(c.what, 0.3, 0.5, 0.8));
    ASSERT_TRUE(person().tapName("facebookCheckbox"));
    pressAndWait();
    wait(50);

    EXPECT_EQ(alertText(), c.alert);
    EXPECT_FALSE(screen().indicatorShown());
    EXPECT_EQ(adds().size(), 1u);
    EXPECT_EQ(uploads().size(), c.withPhoto ? 1u : 0u);
    if (c.appId && c.appId->empty()) {
      EXPECT_TRUE(facebook.logins().empty());
    } else {
      ASSERT_EQ(facebook.logins().size(), 1u);
      EXPECT_EQ(facebook.logins()[0].appId, app().settings().facebookAppId);
      EXPECT_EQ(facebook.logins()[0].permissions, std::vector<std::string>{"publish_stream"});
    }
    if (std::string(c.endpoint).empty()) {
      EXPECT_TRUE(facebook.requests().empty());
    } else {
      ASSERT_EQ(facebook.requests().size(), 1u);
      const auto& request = facebook.requests()[0];
      EXPECT_EQ(request.path, c.endpoint);
      EXPECT_EQ(request.method, "POST");
      EXPECT_EQ(request.fields, (engine::FacebookFields{{"message", "Naar de zee geweest"}}));
      EXPECT_EQ(request.file.has_value(), c.withPhoto);
      if (request.file) {
        EXPECT_EQ(request.file->file, harness().documentsDir() / picture);
        EXPECT_EQ(request.file->contentType, "image/jpeg");
      }
    }
    ASSERT_TRUE(person().pressAlertButton("Ok"));
    expectClosedAndEmpty();
    EXPECT_EQ(bannerY(), topY() + mivara::NewPostsBanner::kShownY);
  }
}

// While an overlay lies over the wall the box is out of sight and takes no typing; typed text
// keeps the wall at a resume; leaving the wall takes the box away.
TEST_F(PostComposerTest, TheBoxHidesUnderOverlaysKeepsTheWallAtAResumeAndGoesWithIt) {
  openWall();
  openComposer();
  wall().opener().showPostPopup(std::to_string(service().stored().posts()[0].id));
  wait(500);
  ASSERT_EQ(screen().overlay(), mivara::screens::kPost);
  EXPECT_EQ(box().alpha(), 0);
  EXPECT_FALSE(box().isEditable());
  harness().engine().scenes().hideOverlay();
  wait(100);
  EXPECT_EQ(box().alpha(), 1);
  EXPECT_TRUE(box().isEditable());

  // Only the placeholder: a resume opens the board, as always.
  harness().engine().raise(engine::AppEvent::Resume);
  ASSERT_TRUE(person().waitForNetwork());
  wait(350 + 500);
  ASSERT_EQ(screen().scene(), mivara::screens::kPrikbord);

  app().navigation().menuLoadScene(mivara::screens::kMoodwall);
  wait(350 + 500);
  openComposer();
  write("Nog even niet af");
  harness().engine().raise(engine::AppEvent::Resume);
  ASSERT_TRUE(person().waitForNetwork());
  wait(350 + 500);
  EXPECT_EQ(screen().scene(), mivara::screens::kMoodwall);
  EXPECT_EQ(box().text(), "Nog even niet af");

  const std::shared_ptr<engine::NativeField> field = composer().box();
  app().navigation().menuLoadScene(mivara::screens::kPrikbord);
  wait(350 + 500);
  EXPECT_TRUE(field->isRemoved());
}

// What a person sees afterwards: a tap on the banner loads the wall from the top with the new
// post first; a post kept to the own board stays off the wall.
TEST_F(PostComposerTest, AfterTheBannerIsTappedTheNewPostLeadsTheWallUnlessKeptToTheBoard) {
  openWall();
  for (const bool onlyMe : {false, true}) {
    SCOPED_TRACE(onlyMe ? "kept to the own board" : "for everyone");
    openComposer();
    write(onlyMe ? "Alleen voor mij" : "Voor iedereen");
    choose(photo(onlyMe ? "prive" : "open", 0.5, 0.8, 0.4));
    if (composer().keepsToOwnBoard() != onlyMe) {
      ASSERT_TRUE(person().tapName("visibilitySwitch"));
    }
    pressAndWait();
    ASSERT_TRUE(person().pressAlertButton("Ok"));
    wait(PostComposer::kSlideMs + 40);
    ASSERT_TRUE(person().tapText("Er zijn nieuwe berichten, druk hier"));
    ASSERT_TRUE(person().waitForNetwork());
    wait(400);
    const std::string id = std::to_string(service().stored().posts().back().id);
    ASSERT_FALSE(feed().cards(1).empty());
    if (onlyMe) {
      EXPECT_NE(feed().cards(1)[0]->postId(), id);
    } else {
      EXPECT_EQ(feed().cards(1)[0]->postId(), id);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, PostComposerFrameTest,
                         testing::Values(DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()),
                         [](const auto& device) { return device.index == 0 ? "Desktop" : "Tall"; });

}  // namespace
}  // namespace mivaratest
