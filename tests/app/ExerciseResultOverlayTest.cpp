// The exercise-result overlay over the bulletin board: the result asked for at once from the
// exercise's script, laid out by its type (the boxes one under the other, the photo block, the
// self-test's score and verdict), the title of the type, and what stays when nothing comes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FeedTest.h"
#include "community/board/PrikbordScreen.h"
#include "community/result/ExerciseResultOverlay.h"
#include "support/DeviceProfiles.h"

namespace mivaratest {
namespace {

constexpr const char* kDatum = "2024-05-01 09:05:00";
// kDatum in its shown form: day first, the seconds dropped, so 2024-05-01 09:05:00 gives
// 01-05-2024 and 09:05.
constexpr const char* kShownDate = "Ingevuld op: 01-05-2024 om 09:05 uur";

class ExerciseResultTest : public FeedTest {
 protected:
  // The builder runs at each opening, not here. It captures the fixture, which keeps only a raw
  // pointer; the returned unique_ptr hands the overlay to the engine.
  void launchOn(const engine::DeviceProfile& device) {
    freshHarness(device);
    launchSignedIn("prikbord");
    harness().engine().scenes().registerScene("oefening", [this] {
      auto overlay = std::make_unique<mivara::ExerciseResultOverlay>(app());
      shown_ = overlay.get();
      return overlay;
    });
  }

  // As a tap on an exercise post opens it: 400 ms later it slides in over 300 ms.
  void open(const std::string& exerciseId, int soort, const std::string& datum = kDatum) {
    // Cleared first, so that the check at the end proves this call built an overlay and did not
    // find the pointer of an earlier one.
    shown_ = nullptr;
    auto* board =
        dynamic_cast<mivara::PrikbordScreen*>(harness().engine().scenes().builtScene("prikbord"));
    // A failed ASSERT leaves only this method and the test goes on; overlay() then throws, because
    // shown_ is still null.
    ASSERT_TRUE(board);
    board->opener().showOpdrachtPopup(exerciseId, soort, datum);
    wait(400 + 300);
    ASSERT_EQ(screen().overlay(), "oefening") << screen().describe();
    ASSERT_TRUE(shown_);
  }
  // The answer, the picture and the photo's fade.
  void load() {
    // The fixed wait starts only once the network is at rest, so the checks on layout and on the
    // photo's alpha see the end state.
    ASSERT_TRUE(person().waitForNetwork());
    wait(300 + 400);
  }

  // An object of the page by name, or null.
  const engine::DisplayObject* named(const std::string& name) {
    // Looks at the direct children of the content group only, and the first match wins; an object
    // nested deeper gives null.
    for (const auto& child : overlay().content().group()->children())
      if (child->name() == name) return child.get();
    return nullptr;
  }
  mivara::ExerciseResultOverlay& overlay() {
    // Throwing ends the test with a readable message where a null reference would crash the whole
    // run.
    if (!shown_) throw std::logic_error("no result overlay shows: " + screen().describe());
    return *shown_;
  }
  std::vector<standin::LoggedRequest> gets(const std::string& script) {
    return service().requests().to(script, "get");
  }
  // The device's own offset. Expected heights are written relative to it, so the same numbers hold
  // on both devices.
  double topY() { return app().geometry().topY; }

 private:
  // Owned by the engine and not reset when the overlay closes: use it only between open() and the
  // tap on arrowback.
  mivara::ExerciseResultOverlay* shown_ = nullptr;
};

// The verdicts and score lines as the overlay must show them.
constexpr const char* kFewComplaints =
    "Volgens de score op de test heb je niet tot nauwelijks depressieve klachten. Deze test geeft "
    "een beeld van het klachtenniveau, een diagnose wordt hier niet mee gesteld. Het lijkt niet "
    "nodig maar je kan altijd contact opnemen met je behandelend arts om deze uitkomst te "
    "bespreken.";
// Expected from score 16 up: 16 and 21 give this text, 0 and 15 the one above.
constexpr const char* kComplaints =
    "Volgens de score op de test heb je depressieve klachten. Deze test geeft een beeld van het "
    "klachtenniveau, een diagnose wordt hier niet mee gesteld. Het is verstandig om contact op te "
    "nemen met je behandelend arts om deze uitkomst te bespreken.";

// An answer against the layout it gives.
struct Layout {
  // Cases fill this struct by position, so the field order matters: a self-test case must write {}
  // and 0 for the boxes and the gap to reach its verdict.
  const char* name;
  int soort;
  // The answer the service is made to give; a quoted "tuin.jpg" in it is exchanged for the served
  // name by servedIn().
  const char* body;
  // The boxes shown, top to bottom (their texts' names), and the gap from the previous box's
  // bottom; the photo block last where there is one.
  std::vector<std::string> boxes;
  double photoGap = 0;  // 0: no photo block
  // Without a value, neither the verdict nor its block may be drawn.
  std::optional<std::string> verdict;
  std::string scoreLine;
};

// One table of answers per kind of result, on the default device and a tall phone.
class ExerciseResultLayoutTest : public ExerciseResultTest,
                                 public testing::WithParamInterface<engine::DeviceProfile> {
 protected:
  // launchOn starts with a fresh harness, so the picture and the record are seeded after it.
  void SetUp() override {
    launchOn(GetParam());
    service().seed().storePicture(standin::PictureKind::Exercise, "tuin.jpg", jpeg(400, 300));
    // The service serves an exercise's picture only under the name its record hands out.
    standin::ExerciseSeed withPhoto;
    withPhoto.userId = reader.id;
    withPhoto.type = 6;
    withPhoto.image = "tuin.jpg";
    service().seed().addExercise(withPhoto);
    // The exercise just added is the last one stored. Its served name goes into the scripted
    // bodies and into the expected download path.
    served_ = service().stored().exercises().back().servedImage;
  }

  // Opens the overlay on the answer and checks the layout it gives, then closes it.
  void expectLayout(const Layout& c) {
    SCOPED_TRACE(c.name);
    // Set before opening, because the overlay asks as soon as it is built. The body is scripted,
    // so the id "7" does not decide what is laid out.
    service().faults().add(scriptOf(c.soort), "get",
                           {standin::FaultKind::Body, {}, 1, servedIn(c.body)});
    // Cases share one service log. Only the difference counts, so a photo fetched by an earlier
    // case is not taken for this one's.
    const std::size_t downloadsBefore = downloads("/uploads/oefeningen/").size();
    open("7", c.soort);
    load();
    ASSERT_TRUE(overlay().isLaidOut());
    EXPECT_EQ(named("banner") != nullptr, c.soort != 8);
    // Must run before expectPhoto, which measures its gap from the bottom_ left here.
    expectBoxes(c);
    expectPhoto(c, downloads("/uploads/oefeningen/").size() - downloadsBefore);
    if (c.soort == 8) expectScoreAndVerdict(c);
    // The overlay has to be gone before the next case opens its own; an empty overlay name shows
    // that it is.
    ASSERT_TRUE(person().tapName("arrowback"));
    wait(400);
    ASSERT_EQ(screen().overlay(), "");
  }

 private:
  static std::string scriptOf(int soort) {
    switch (soort) {
      case 3:
        return "countyourblessings.php";
      case 4:
        return "driepositievedingen.php";
      case 6:
        return "metnieuweogen.php";
      default:
        return "zelftest.php";
    }
  }
  // The quotes are part of the search, so "../tuin.jpg" does not match and reaches the overlay
  // unchanged, as does an empty image name.
  std::string servedIn(std::string body) const {
    const std::string name = "\"tuin.jpg\"";
    if (const auto at = body.find(name); at != std::string::npos)
      body.replace(at, name.size(), "\"" + served_ + "\"");
    return body;
  }
  // The first box at its fixed place, each next one 20 below the previous box.
  void expectBoxes(const Layout& c) {
    // The photo exercise, type 6, starts its writing 10 higher than the other types.
    const double first = mivara::ExerciseResultPage::kWritingTop + (c.soort == 6 ? -10 : 0);
    bottom_ = 0;
    // Each box reaches 10 beyond its text above and below. A text at 100 of height 40 has a box
    // from 90 to 150; the next box then starts at 170 and its text at 180.
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
      const auto* text = named(c.boxes[i]);
      const auto* box = named(c.boxes[i] + "Box");
      ASSERT_TRUE(text && box) << c.boxes[i];
      if (i == 0) {
        EXPECT_DOUBLE_EQ(text->y(), first + topY());
      } else {
        // Compared with a tolerance, since the positions are sums that build on measured text
        // heights.
        EXPECT_NEAR(box->y() - bottom_, 20, 1e-9) << c.boxes[i];
      }
      EXPECT_DOUBLE_EQ(box->y(), text->y() - 10);
      EXPECT_DOUBLE_EQ(box->height(), text->height() + 20);
      EXPECT_DOUBLE_EQ(text->x(), 30);
      bottom_ = box->y() + box->height();
    }
    // The self-test cases list no boxes; their date is checked with the score instead.
    if (!c.boxes.empty()) {
      EXPECT_TRUE(screen().showsText(kShownDate));
    }
  }
  void expectPhoto(const Layout& c, std::size_t photoDownloads) {
    if (c.photoGap > 0) {
      const auto* photo = named("photoBlock");
      ASSERT_TRUE(photo);
      // Measured from the last box: 30 when only the date stands above the photo, 20 when a text
      // does.
      EXPECT_NEAR(photo->y() - bottom_, c.photoGap, 1e-9);
      EXPECT_DOUBLE_EQ(photo->x(), 15);
      // Full alpha means the fade has ended, which load() waited for.
      EXPECT_EQ(photo->alpha(), 1);
      // Exactly one download; the ASSERT also keeps back() on the next line from reading an empty
      // list.
      ASSERT_EQ(photoDownloads, 1u);
      EXPECT_EQ(downloads("/uploads/oefeningen/").back().path, "/uploads/oefeningen/sq_" + served_);
      ASSERT_TRUE(overlay().page().photo());
      EXPECT_TRUE(overlay().page().photo()->showsPhoto());
    } else {
      // No block also means no request: a name that is refused must not be fetched either.
      EXPECT_FALSE(named("photoBlock"));
      EXPECT_EQ(photoDownloads, 0u);
    }
  }
  void expectScoreAndVerdict(const Layout& c) {
    const auto* score = named("scoreRegel");
    ASSERT_TRUE(score);
    EXPECT_DOUBLE_EQ(score->y(), topY() + 70);
    EXPECT_TRUE(screen().showsText(c.scoreLine));
    EXPECT_TRUE(screen().showsText(kShownDate));
    // The date follows the score without a gap, so it moves with the score's height, while the
    // verdict and its block stand at fixed places.
    EXPECT_DOUBLE_EQ(named("OefeningDatum")->y(), topY() + 70 + score->height());
    const auto* verdict = named("uitslag");
    // Presence must agree both ways, and the ASSERT stops here before a missing verdict would be
    // read below.
    ASSERT_EQ(verdict != nullptr, c.verdict.has_value());
    if (c.verdict) {
      EXPECT_TRUE(screen().showsText(*c.verdict));
      EXPECT_DOUBLE_EQ(verdict->y(), topY() + 160);
      EXPECT_DOUBLE_EQ(named("uitslagBlok")->y(), topY() + 153);
    } else {
      EXPECT_FALSE(named("uitslagBlok"));
    }
  }

  std::string served_;
  double bottom_ = 0;  // of the last box laid out
};

TEST_P(ExerciseResultLayoutTest, LaysOutTheWritingBoxesThatHoldText) {
  // Empty texts and those with the placeholder's dots get no box and leave no hole: with only the
  // second text filled, its box stands 20 below the date's and keeps the number 2 in its name.
  const Layout layouts[] = {
      {"three texts",
       3,
       R"({"status":"OK","description1":"Thee in de zon","description2":"Een belletje",)"
       R"("description3":"Goed geslapen"})",
       {"OefeningDatum", "OefeningOmschrijving1", "OefeningOmschrijving2",
        "OefeningOmschrijving3"}},
      {"only placeholders and nothing",
       3,
       R"({"status":"OK","description1":"Een ...","description2":"","description3":"... en drie"})",
       {"OefeningDatum"}},
      {"only the second",
       4,
       R"({"status":"OK","description1":"","description2":"Een wandeling"})",
       {"OefeningDatum", "OefeningOmschrijving2"}},
  };
  for (const Layout& c : layouts) expectLayout(c);
}

TEST_P(ExerciseResultLayoutTest, LaysOutThePhotoBelowItsText) {
  // An empty image name and one with a path in it both give no block. The last case holds only the
  // date, as if no photo had been sent.
  const Layout layouts[] = {
      {"text without photo",
       6,
       R"({"status":"OK","description":"Mijn tuin","image":""})",
       {"OefeningDatum", "OefeningOmschrijving1"}},
      {"photo without text",
       6,
       R"({"status":"OK","description":"","image":"tuin.jpg"})",
       {"OefeningDatum"},
       30},
      {"text and photo",
       6,
       R"({"status":"OK","description":"Mijn tuin","image":"tuin.jpg"})",
       {"OefeningDatum", "OefeningOmschrijving1"},
       20},
      {"a name that is no file name",
       6,
       R"({"status":"OK","description":"","image":"../tuin.jpg"})",
       {"OefeningDatum"}},
  };
  for (const Layout& c : layouts) expectLayout(c);
}

// The score line as the service gave the score, and the verdict of its side of 16.
TEST_P(ExerciseResultLayoutTest, ShowsTheSelfTestsScoreAndItsVerdict) {
  // 15 and 16 are the two sides of the limit, and "16" as text counts like the number. A missing
  // score leaves two spaces in the line, and "veel" is shown as it came; neither gets a verdict.
  const Layout layouts[] = {
      {"0",
       8,
       R"({"status":"OK","score":0})",
       {},
       0,
       kFewComplaints,
       "Jouw score op de CES-D test is: 0 punten"},
      {"15",
       8,
       R"({"status":"OK","score":15})",
       {},
       0,
       kFewComplaints,
       "Jouw score op de CES-D test is: 15 punten"},
      {"16",
       8,
       R"({"status":"OK","score":16})",
       {},
       0,
       kComplaints,
       "Jouw score op de CES-D test is: 16 punten"},
      {"\"16\"",
       8,
       R"({"status":"OK","score":"16"})",
       {},
       0,
       kComplaints,
       "Jouw score op de CES-D test is: 16 punten"},
      {"absent",
       8,
       R"({"status":"OK"})",
       {},
       0,
       std::nullopt,
       "Jouw score op de CES-D test is:  punten"},
      {"not a number",
       8,
       R"({"status":"OK","score":"veel"})",
       {},
       0,
       std::nullopt,
       "Jouw score op de CES-D test is: veel punten"},
  };
  for (const Layout& c : layouts) expectLayout(c);
}

// Runs each layout test once per device, so a position that ignores topY shows up where the two
// differ.
INSTANTIATE_TEST_SUITE_P(Devices, ExerciseResultLayoutTest,
                         testing::Values(DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()));

class ExerciseResultOverlayTest : public ExerciseResultTest {
 protected:
  void SetUp() override {
    ExerciseResultTest::SetUp();
    launchOn(DeviceProfiles::desktop());
  }
  // Fills both a text and a score, so one seed serves the writing types and the self-test; 21 lies
  // on the complaints side of 16. The returned id is the one to open with.
  std::int64_t seedResult(int type) {
    standin::ExerciseSeed seed;
    seed.userId = reader.id;
    seed.type = type;
    seed.description1 = "Thee in de zon";
    seed.score = 21;
    return service().seed().addExercise(seed).resultId;
  }
};

// From the stored result: the call at once with the indicator, the session pair and the id.
TEST_F(ExerciseResultOverlayTest, AsksTheTypesScriptAtOnceWithTheIndicator) {
  const std::int64_t id = seedResult(8);
  // Holding the answer keeps the call under way, so the indicator can be seen on before the
  // release and off after it.
  service().faults().add("zelftest.php", "get", {standin::FaultKind::Hold});
  open(std::to_string(id), 8);
  EXPECT_EQ(app().nav().activePopup, mivara::ActivePopup::Oefening);
  EXPECT_EQ(app().nav().pageToGo, "prikbord");
  EXPECT_EQ(app().nav().pageTitle, "Zelftest");
  // Waits until the request has arrived and is held; only then does the release below have
  // something to let go.
  ASSERT_TRUE(person().waitForNetworkUntil(
      [this] { return service().faults().heldCount("zelftest.php", "get") == 1; }));
  EXPECT_TRUE(screen().indicatorShown());
  service().faults().release("zelftest.php", "get");
  load();
  EXPECT_FALSE(screen().indicatorShown());
  const auto sent = gets("zelftest.php");
  ASSERT_EQ(sent.size(), 1u);
  // Guards the indexed reads that follow. The fields are compared by position, so their order is
  // checked too.
  ASSERT_EQ(sent[0].fields.size(), 4u);
  EXPECT_EQ(sent[0].fields[1].first, "sessionid");
  EXPECT_EQ(sent[0].fields[2].first, "uniqueuserid");
  EXPECT_EQ(sent[0].fields[3], (std::pair<std::string, std::string>{"id", std::to_string(id)}));
  EXPECT_TRUE(screen().showsText("Jouw score op de CES-D test is: 21 punten"));
  EXPECT_TRUE(screen().showsText(kComplaints));
}

TEST_F(ExerciseResultOverlayTest, TitlesEachTypeAndAsksNothingForAnotherType) {
  struct Case {
    int soort;
    const char* title;
    const char* script;
  };
  // An empty title marks a type the overlay does not know: no title, no banner and no request are
  // expected.
  const Case cases[] = {{3, "Count your blessings", "countyourblessings.php"},
                        {4, "Drie positieve dingen", "driepositievedingen.php"},
                        {6, "Met nieuwe ogen", "metnieuweogen.php"},
                        {8, "Zelftest", "zelftest.php"},
                        {5, "", "dwarreloefening.php"},
                        {0, "", "posts.php"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soort);
    // Counts requests to all scripts, so a call to an unexpected one is noticed as well.
    const std::size_t before = service().requests().all().size();
    // Type 0 has no result of its own, so one of type 3 is stored and then opened as 0.
    open(std::to_string(seedResult(c.soort == 0 ? 3 : c.soort)), c.soort);
    load();
    EXPECT_EQ(app().nav().pageTitle, c.title);
    if (*c.title != '\0')
      EXPECT_TRUE(screen().showsText(c.title));
    else
      EXPECT_FALSE(overlay().title());
    const bool asks = service().requests().all().size() > before;
    EXPECT_EQ(asks, *c.title != '\0');
    if (!asks) {
      EXPECT_FALSE(named("banner"));
    }
    ASSERT_TRUE(person().tapName("arrowback"));
    wait(400);
    ASSERT_EQ(screen().overlay(), "");
  }
}

// Nothing but the banner when no result comes, and no word said; a time that does not split
// is shown as it came.
TEST_F(ExerciseResultOverlayTest, KeepsOnlyItsBannerWhenNoResultComes) {
  // Four ways to get no result, from a lost connection to well-formed JSON whose status is not OK;
  // all must end the same.
  const standin::Fault faults[] = {{standin::FaultKind::DropConnection},
                                   {standin::FaultKind::EmptyBody},
                                   {standin::FaultKind::NonJsonBody},
                                   {standin::FaultKind::Body, {}, 1, R"({"status":"ERROR"})"}};
  const std::int64_t id = seedResult(3);
  for (const standin::Fault& fault : faults) {
    service().faults().add("countyourblessings.php", "get", fault);
    open(std::to_string(id), 3);
    load();
    EXPECT_FALSE(screen().indicatorShown());
    EXPECT_FALSE(screen().alert());
    EXPECT_FALSE(overlay().isLaidOut());
    EXPECT_TRUE(named("banner"));
    EXPECT_FALSE(named("OefeningDatum"));
    ASSERT_TRUE(person().tapName("arrowback"));
    wait(400);
    ASSERT_EQ(screen().overlay(), "");
  }
  // The same stored result now loads, which shows that the failures above left nothing behind.
  // Only the date passed in differs.
  open(std::to_string(id), 3, "gisteren");
  load();
  EXPECT_TRUE(screen().showsText("Ingevuld op: gisteren"));
  EXPECT_TRUE(screen().showsText("Thee in de zon"));
}

TEST_F(ExerciseResultOverlayTest, NeverActsOnAnAnswerThatArrivesAfterItClosed) {
  const std::int64_t id = seedResult(4);
  service().faults().add("driepositievedingen.php", "get", {standin::FaultKind::Hold});
  open(std::to_string(id), 4);
  ASSERT_TRUE(person().waitForNetworkUntil(
      [this] { return service().faults().heldCount("driepositievedingen.php", "get") == 1; }));
  // Closed while the answer is still held. The popup state is cleared at the tap itself, before
  // the 400 ms in which the overlay leaves.
  ASSERT_TRUE(person().tapName("arrowback"));
  EXPECT_EQ(app().nav().activePopup, mivara::ActivePopup::None);
  wait(400);
  ASSERT_EQ(screen().overlay(), "");
  // Let go only after the overlay is gone; the waits give a late answer time to do something
  // before the checks that it did not.
  service().faults().release("driepositievedingen.php", "get");
  ASSERT_TRUE(person().waitForNetwork());
  wait(500);
  EXPECT_FALSE(screen().indicatorShown());
  EXPECT_FALSE(screen().showsText("Thee in de zon"));
  EXPECT_EQ(screen().scene(), "prikbord");
}

}  // namespace
}  // namespace mivaratest
