// "Jij & de wereld": the wheel's drag, glide and snap against the entry that stands in the
// band (read from the drawn text boxes), its wrap past entry 72 and before entry 1, and the two
// ways of sharing the chosen entry with their answers.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessFacebook.h"
#include "exercises/wheel/ExperienceList.h"
#include "exercises/wheel/JijEnDeWereldScreen.h"
#include "tests/app/SignedInScreenTest.h"

namespace mivaratest {
namespace {

using mivara::ExperienceList;
using mivara::ExperienceWheel;
using mivara::JijEnDeWereldScreen;
using standin::FaultKind;

constexpr const char* kSaved = "Opgeslagen / Je post is opgeslagen! / Ok";
constexpr const char* kNotSaved =
    "Fout / Je post kon niet worden opgeslagen, controleer je internetverbinding. / Ok";
constexpr const char* kPosted = "Opgeslagen / Het bericht is op Facebook gepost! / Ok";

class ExperienceWheelTest : public testing::TestWithParam<engine::DeviceProfile> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s.open("jijenderestvandewereld"));
    ASSERT_TRUE(s.chooseTab("bekijken"));
    ASSERT_NE(screen().wheel(), nullptr);
  }
  JijEnDeWereldScreen& screen() {
    auto* shown = dynamic_cast<JijEnDeWereldScreen*>(
        s.harness.engine().scenes().builtScene("jijenderestvandewereld"));
    if (!shown) throw std::logic_error("the wheel's screen is not built");
    return *shown;
  }
  ExperienceWheel& wheel() { return *screen().wheel(); }
  // The middle of the wheel's touch area, on screen.
  double fingerX() { return 150; }
  double fingerY() { return 320 + s.topY(); }
  // Frame by frame until the wheel neither glides nor snaps, at most ten seconds; the time
  // that took.
  double waitForRest() {
    const double frame = s.harness.engine().loop().framePeriod();
    double waited = 0;
    while ((wheel().isGliding() || wheel().isSnapping()) && waited < 10000) {
      s.wait(frame);
      waited += frame;
    }
    return waited;
  }
  // A drag so slow that nothing glides after it, then the snap.
  void slowDrag(double dy) {
    s.person().drag(fingerX(), fingerY(), fingerX(), fingerY() + dy, std::abs(dy) * 40);
    waitForRest();
  }
  void fling(double dy) { s.person().drag(fingerX(), fingerY(), fingerX(), fingerY() + dy, 100); }
  // The entries whose drawn centre lies in the band, read from the display tree.
  std::vector<int> entriesInBand() {
    const double bandTop = wheel().group()->localToContent({0, ExperienceWheel::kBandTop}).y;
    const double bandBottom = wheel().group()->localToContent({0, ExperienceWheel::kBandBottom}).y;
    std::vector<int> found;
    for (const ShownObject& o : s.screen().objects()) {
      if (o.name.rfind("experience", 0) != 0) continue;
      const double centre = (o.bounds.yMin + o.bounds.yMax) / 2;
      if (centre >= bandTop - 1e-6 && centre <= bandBottom + 1e-6)
        found.push_back(std::stoi(o.name.substr(10)));
    }
    return found;
  }
  // At rest on a snap position, exactly one entry is drawn in the band, and it is the chosen.
  void expectAtRestOn(int entry) {
    EXPECT_FALSE(wheel().isGliding());
    EXPECT_FALSE(wheel().isSnapping());
    EXPECT_EQ(std::fmod(std::fmod(wheel().columnY() - 100, 240) + 240, 240), 0);
    EXPECT_EQ(entriesInBand(), std::vector<int>{entry});
    EXPECT_EQ(wheel().chosenEntry(), static_cast<std::size_t>(entry));
  }
  std::string entryText(int n) {
    return ExperienceList::forSharing(ExperienceList::all()[static_cast<std::size_t>(n - 1)]);
  }
  std::vector<standin::LoggedRequest> saves() {
    return s.service().requests().to("jijendewereld.php", "add");
  }
  void pressBoard() { ASSERT_TRUE(s.person().tapName("button_opslaan_prikbord")); }
  void pressFacebook() { ASSERT_TRUE(s.person().tapName("button_opslaan_facebook")); }

  SignedInScreen s{GetParam()};
};

TEST(ExperienceWheelSnap, SnapsToTheNextPositionFrom100PastOne) {
  struct Case {
    double columnY, target;
  };
  const Case cases[] = {{100, 100},   {199, 100},   {200, 340},    {219, 340},
                        {340, 340},   {-370, -380}, {-281, -380},  {-280, -140},
                        {-141, -140}, {-620, -620}, {-5000, -4940}};
  for (const Case& c : cases)
    EXPECT_EQ(ExperienceWheel::snapTarget(c.columnY), c.target) << c.columnY;
}

TEST(ExperienceList, HoldsTheSeventyTwoExperiencesOfTheirLength) {
  const auto& all = ExperienceList::all();
  ASSERT_EQ(all.size(), ExperienceList::kCount);
  std::set<std::string> distinct(all.begin(), all.end());
  EXPECT_EQ(distinct.size(), all.size());
  for (const std::string& e : all) {
    EXPECT_GE(e.size(), 60u) << e;
    EXPECT_LE(e.size(), 200u) << e;
  }
  EXPECT_EQ(ExperienceList::parse("# note\n\n\\nEen\r\nTwee \n"),
            (std::vector<std::string>{"\nEen", "Twee "}));
  EXPECT_EQ(ExperienceList::forSharing("\nEen\nTwee"), "EenTwee");
}

// Entry 3 stands in the middle at first; a tap lets it settle from -370 to -380 in 200 ms;
// slow drags of several lengths, both ways, end on the entry the table gives.
TEST_P(ExperienceWheelTest, SlowDragsEndOnTheEntryTheSnapGives) {
  EXPECT_EQ(wheel().columnY(), -370);
  EXPECT_EQ(wheel().chosenEntry(), 3u);
  ASSERT_TRUE(s.screen().findName("swipeHint"));
  s.person().tap(fingerX(), fingerY());
  EXPECT_FALSE(s.screen().findName("swipeHint"));
  s.wait(100);
  EXPECT_GT(wheel().columnY(), -380);
  EXPECT_LT(wheel().columnY(), -370);
  // The snap's first step comes with the frame after the tap, its last a frame after its end.
  const double frame = s.harness.engine().loop().framePeriod();
  EXPECT_LE(100 + waitForRest(), ExperienceWheel::kSnapMs + 2 * frame);
  EXPECT_EQ(wheel().columnY(), -380);
  expectAtRestOn(3);

  struct Case {
    double dy;
    int entry;
  };
  // Each from the rest position of the one before; 1.5 units of column a unit of finger.
  const Case cases[] = {{20, 3}, {80, 2}, {-40, 2}, {-100, 3}, {-110, 4}, {-160, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dy);
    slowDrag(c.dy);
    expectAtRestOn(c.entry);
  }
}

// Before entry 1 comes entry 72: a fling down from the start carries 2, 1 and 72 through the
// band in that order; flings up go on past 72 to 1, entry by entry.
TEST_P(ExperienceWheelTest, TheWheelWrapsBothWays) {
  std::vector<int> passed;
  auto note = [&] {
    for (int e : entriesInBand())
      if (passed.empty() || passed.back() != e) passed.push_back(e);
  };
  // A quick drag down, frame by frame, then its glide and snap; each frame moves the column
  // less than the band is high, so no entry slips through unseen.
  engine::HeadlessHost& host = s.harness.host();
  host.touch(engine::TouchPhase::Began, fingerX(), fingerY());
  for (int frame = 1; frame <= 12; ++frame) {
    s.wait(1000.0 / 60);
    host.touch(engine::TouchPhase::Moved, fingerX(), fingerY() + frame * 20);
    note();
  }
  host.touch(engine::TouchPhase::Ended, fingerX(), fingerY() + 240);
  for (int frame = 0; frame < 200 && (wheel().isGliding() || wheel().isSnapping()); ++frame) {
    s.wait(1000.0 / 60);
    note();
  }
  ASSERT_GE(passed.size(), 3u);
  EXPECT_EQ((std::vector<int>{passed[0], passed[1], passed[2]}), (std::vector<int>{2, 1, 72}));
  expectAtRestOn(passed.back());

  // Upwards, past 72: the entry at rest only ever goes up, by whole entries, round to 1.
  int last = passed.back();
  bool wrapped = false;
  for (int i = 0; i < 60 && !wrapped; ++i) {
    fling(-200);
    waitForRest();
    const int now = static_cast<int>(wheel().chosenEntry());
    expectAtRestOn(now);
    EXPECT_NE(now, last);
    if (now < last) {
      wrapped = true;
      EXPECT_LE(now, 10);
      EXPECT_GE(last, 60);
    }
    last = now;
  }
  EXPECT_TRUE(wrapped);
}

// The board save sends the chosen entry without its line break, privately; each answer its
// alert, the indicator off after every one; signed out nothing goes out.
TEST_P(ExperienceWheelTest, TheBoardSaveSendsTheEntryAndTellsEachAnswer) {
  // Entry 7 begins with a line break.
  for (int i = 0; i < 4; ++i) slowDrag(-160);
  expectAtRestOn(7);
  ASSERT_EQ(ExperienceList::all()[6].front(), '\n');
  struct Case {
    const char* what;
    std::optional<FaultKind> fault;
    const char* alert;
  };
  const Case cases[] = {
      {"stored", std::nullopt, kSaved},
      {"no connection", FaultKind::DropConnection, kNotSaved},
      {"an empty answer", FaultKind::EmptyBody, kNotSaved},
      {"an answer that is no JSON, with status 200", FaultKind::NonJsonBody, kSaved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.service().requests().clear();
    if (c.fault) s.service().faults().add("jijendewereld.php", "add", {*c.fault});
    pressBoard();
    ASSERT_TRUE(s.person().waitForNetwork());
    EXPECT_EQ(s.alertText(), c.alert);
    EXPECT_FALSE(s.screen().indicatorShown());
    ASSERT_TRUE(s.person().pressAlertButton("Ok"));
    ASSERT_EQ(saves().size(), 1u);
    EXPECT_EQ(saves()[0].fieldNames(),
              (std::vector<std::string>{"action", "uniqueuserid", "sessionid", "description",
                                        "privately"}));
    EXPECT_EQ(saves()[0].field("description"), entryText(7));
    EXPECT_EQ(saves()[0].field("privately"), "1");
    s.service().faults().clear();
  }
  const auto posts = s.service().stored().posts();
  ASSERT_FALSE(posts.empty());
  EXPECT_TRUE(posts.back().privately);

  // A refusal in the service's own words.
  const mivara::SessionState signedIn = s.app().profiel();
  s.app().session().takeSessionPair("verlopen", signedIn.profiel_UniqueUserId);
  pressBoard();
  ASSERT_TRUE(s.person().waitForNetwork());
  EXPECT_EQ(s.alertText(), "Fout / Je bent niet meer ingelogd. Log opnieuw in. / Ok");
  ASSERT_TRUE(s.person().pressAlertButton("Ok"));

  // Signed out: the alert, nothing sent.
  s.app().session().clearSessionState();
  s.service().requests().clear();
  pressBoard();
  EXPECT_EQ(s.alertText(),
            "Aanmelden / Je moet jezelf eerst aanmelden voordat je berichten kunt posten. / Ok");
  ASSERT_TRUE(s.person().waitForNetwork());
  EXPECT_TRUE(saves().empty());
}

// The save belongs to no screen: leaving while it runs still shows its alert at the answer.
TEST_P(ExperienceWheelTest, TheBoardSavesAlertShowsAfterTheScreenWasLeft) {
  s.service().faults().add("jijendewereld.php", "add", {FaultKind::Hold});
  pressBoard();
  ASSERT_TRUE(s.service().faults().waitUntilHeld("jijendewereld.php", "add"));
  EXPECT_TRUE(s.screen().indicatorShown());
  s.app().navigation().menuLoadScene("overmivara");
  s.wait(350 + 500);
  ASSERT_EQ(s.screen().scene(), "overmivara");
  s.service().faults().releaseOne("jijendewereld.php", "add");
  ASSERT_TRUE(s.person().waitForNetwork());
  EXPECT_EQ(s.alertText(), kSaved);
  EXPECT_FALSE(s.screen().indicatorShown());
}

// The Facebook button logs in anew and posts the chosen entry between double quotes with the
// settings' addresses; a failed post says so, a failed or cancelled login says nothing.
TEST_P(ExperienceWheelTest, TheFacebookPostCarriesTheEntryAndTellsItsOutcome) {
  engine::HeadlessFacebook& facebook = s.harness.facebook();
  const mivara::Settings& settings = s.app().settings();
  pressFacebook();
  s.wait(50);
  ASSERT_EQ(facebook.logins().size(), 1u);
  EXPECT_EQ(facebook.logins()[0].appId, settings.facebookAppId);
  EXPECT_EQ(facebook.logins()[0].permissions, std::vector<std::string>{"publish_stream"});
  ASSERT_EQ(facebook.requests().size(), 1u);
  EXPECT_EQ(facebook.requests()[0].path, "me/feed");
  EXPECT_EQ(facebook.requests()[0].method, "POST");
  EXPECT_EQ(facebook.requests()[0].fields,
            (engine::FacebookFields{{"name", "Mivara:"},
                                    {"description", "\"" + entryText(3) + "\""},
                                    {"message", ""},
                                    {"picture", settings.logoUrl},
                                    {"link", settings.webPageUrl}}));
  EXPECT_EQ(s.alertText(), kPosted);
  ASSERT_TRUE(s.person().pressAlertButton("Ok"));

  facebook.setAnswer({true, ""});
  pressFacebook();
  s.wait(50);
  EXPECT_EQ(s.alertText(), "Fout / Posten naar Facebook mislukt. / Ok");
  ASSERT_TRUE(s.person().pressAlertButton("Ok"));

  for (engine::FacebookLogin outcome :
       {engine::FacebookLogin::Failed, engine::FacebookLogin::Cancelled}) {
    facebook.clear();
    facebook.setLoginOutcome(outcome);
    pressFacebook();
    s.wait(50);
    EXPECT_EQ(facebook.logins().size(), 1u);
    EXPECT_TRUE(facebook.requests().empty());
    EXPECT_EQ(s.alertText(), "");
  }

  facebook.clear();
  s.app().session().clearSessionState();
  pressFacebook();
  EXPECT_EQ(s.alertText(),
            "Aanmelden / Je moet jezelf eerst aanmelden voordat je oefeningen kunt opslaan. / Ok");
  s.wait(50);
  EXPECT_TRUE(facebook.logins().empty());
  EXPECT_TRUE(s.service().requests().all().empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, ExperienceWheelTest,
                         testing::Values(DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()),
                         [](const auto& param) { return param.index == 0 ? "desktop" : "tall"; });

}  // namespace
}  // namespace mivaratest
