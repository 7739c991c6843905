// The self-test: the run through the twenty items, the total with the reversed items, the two
// verdicts at the cut-off, the date line, the save of the total and what a failed save offers.
#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/results/SelfTestVerdict.h"
#include "exercises/selftest/SelfTestItems.h"
#include "exercises/selftest/SelfTestScreen.h"
#include "tests/app/SignedInExercise.h"

namespace mivaratest {
namespace {

using mivara::SelfTestScreen;
using mivara::SelfTestVerdict;
using standin::FaultKind;

// 12:00 UTC, the fifth of March wherever the test runs.
constexpr std::time_t kFifthOfMarch = 1709640000;
constexpr const char* kNoAnswer = "Fout / Geef eerst een antwoord op deze vraag / OK";
constexpr const char* kNotSaved =
    "Fout / De oefening kon niet worden opgeslagen, controleer je internetverbinding. / OK";

using Answers = std::array<int, 20>;

Answers all(int answer) {
  Answers a;
  a.fill(answer);
  return a;
}

// Ordinary items one way, the four reversed ones (4, 8, 12, 16) the other.
Answers split(int ordinary, int reversed) {
  Answers a = all(ordinary);
  for (int item : {4, 8, 12, 16}) a[static_cast<std::size_t>(item - 1)] = reversed;
  return a;
}

Answers with(Answers a, std::initializer_list<std::pair<int, int>> changes) {
  for (const auto& [item, answer] : changes) a[static_cast<std::size_t>(item - 1)] = answer;
  return a;
}

class SelfTestTest : public testing::Test {
 protected:
  explicit SelfTestTest(engine::DeviceProfile device = DeviceProfiles::desktop()) : s(device) {}

  void SetUp() override {
    ASSERT_TRUE(s.open());
    s.harness.clock().setUnixSeconds(kFifthOfMarch);
  }

  void openTest() {
    if (s.shown().pageToShow() == 3) {
      ASSERT_TRUE(s.chooseTab("introductie"));
    }
    ASSERT_TRUE(s.chooseTab("moodtest"));
    ASSERT_TRUE(s.shown().testPage());
  }
  void answer(int a) { ASSERT_TRUE(s.person().tapName("antwoord" + std::to_string(a))); }
  void forward() { ASSERT_TRUE(s.person().tapName("verderZone")); }
  void back() { ASSERT_TRUE(s.person().tapName("terugZone")); }
  // Answers every item from the one shown on and goes on to the result.
  void answerAll(const Answers& answers) {
    for (int item = s.shown().testPage()->run().step(); item <= 20; ++item) {
      answer(answers[static_cast<std::size_t>(item - 1)]);
      forward();
    }
  }
  std::string counter() { return s.textOf("teller"); }
  // The display object of that name on the page, for what the tree does not say (colours).
  template <class T>
  const T* object(const std::string& name) {
    return dynamic_cast<const T*>(find(s.harness.engine().display().stage(), name));
  }
  // Whether answer box a shows as chosen: blue with white texts (else white with magenta).
  bool marked(int a) {
    const std::string n = std::to_string(a);
    const auto* box = object<engine::RectObject>("antwoord" + n);
    const auto* label = object<engine::TextObject>("antwoordLabel" + n);
    const auto* days = object<engine::TextObject>("antwoordDagen" + n);
    if (!box || !label || !days || !box->fill()) throw std::logic_error("no answer box " + n);
    const bool blue = box->fill()->r == 117 && box->fill()->g == 190 && box->fill()->b == 233;
    const bool white = box->fill()->r == 255 && box->fill()->g == 255 && box->fill()->b == 255;
    const bool whiteTexts = label->color().g == 255 && days->color().g == 255;
    const bool magentaTexts = label->color().r == 226 && days->color().r == 226;
    if (blue && whiteTexts) return true;
    if (white && magentaTexts) return false;
    throw std::logic_error("answer box " + n + " is neither chosen nor plain");
  }
  int markedAnswer() {
    int found = 0;
    for (int a = 1; a <= 4; ++a)
      if (marked(a)) found = found ? -1 : a;
    return found;
  }
  bool resultShows() {
    const auto panel = s.screen().findName("resultaat");
    return panel && panel->alpha == 1;
  }
  std::vector<standin::LoggedRequest> saves() {
    return s.service().requests().to("zelftest.php", "add");
  }
  void settle() { ASSERT_TRUE(s.person().waitForNetwork()); }

  SignedInExercise<SelfTestScreen> s;

 private:
  static const engine::DisplayObject* find(const engine::Group& group, const std::string& name) {
    for (const auto& child : group.children()) {
      if (child->name() == name) return child.get();
      if (auto* inner = dynamic_cast<const engine::Group*>(child.get()))
        if (const auto* found = find(*inner, name)) return found;
    }
    return nullptr;
  }
};

TEST_F(SelfTestTest, TheTotalCountsTheReversedItemsBackwardsAndPicksTheVerdictAtSixteen) {
  struct Case {
    const char* what;
    Answers answers;
    int total;
  };
  const Case cases[] = {
      {"all lowest: the reversed items score 3 each", all(1), 12},
      {"all highest", all(4), 48},
      {"none of the complaints", split(1, 4), 0},
      {"all of the complaints", split(4, 1), 60},
      {"an ordinary item up moves the total up", with(all(1), {{1, 4}}), 15},
      {"a reversed item up moves the total down", with(all(1), {{4, 4}}), 9},
      {"fifteen", with(split(1, 4), {{1, 4}, {2, 4}, {3, 4}, {5, 4}, {6, 4}}), 15},
      {"sixteen", with(split(1, 4), {{1, 4}, {2, 4}, {3, 4}, {5, 4}, {6, 4}, {7, 2}}), 16},
      {"every answer once", with(split(2, 3), {{9, 3}, {17, 4}, {20, 1}}), 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTest();
    s.service().requests().clear();
    answerAll(c.answers);
    ASSERT_TRUE(resultShows()) << s.screen().describe();
    settle();

    EXPECT_EQ(s.shown().testPage()->totaleScore(), c.total);
    EXPECT_EQ(s.textOf("scoreRegel"),
              "Jouw score op de CES-D test is: " + std::to_string(c.total) + " punten");
    const std::string verdict =
        c.total < 16 ? SelfTestVerdict::kFewComplaints : SelfTestVerdict::kComplaints;
    EXPECT_EQ(s.textOf("uitslag"),
              verdict + "\nTest gedaan op 05-03-2024 \n\n" + mivara::SelfTestItems::tip());
    // The counter gives way to the result; a stored save says nothing more.
    EXPECT_EQ(counter(), "");
    EXPECT_EQ(s.alertText(), "");

    ASSERT_EQ(saves().size(), 1u);
    const standin::LoggedRequest sent = saves()[0];
    EXPECT_EQ(sent.fieldNames(), (std::vector<std::string>{"action", "sessionid", "uniqueuserid",
                                                           "score", "moodwall"}));
    EXPECT_EQ(sent.field("sessionid"), s.app().profiel().profiel_SessieId);
    EXPECT_EQ(sent.field("uniqueuserid"), s.user.uniqueuserid);
    EXPECT_EQ(sent.field("score"), std::to_string(c.total));
    EXPECT_EQ(sent.field("moodwall"), "0");
  }
}

TEST_F(SelfTestTest, TheItemsAreTheScalesInOrderAndEachFitsItsBox) {
  openTest();
  EXPECT_EQ(s.textOf("inleidingTekst"), "Tijdens de afgelopen week:");
  const auto box = s.screen().findName("vraag");
  ASSERT_TRUE(box);
  for (int item = 1; item <= 20; ++item) {
    SCOPED_TRACE(item);
    EXPECT_EQ(counter(), std::to_string(item) + "/20");
    const auto question = s.screen().findName("vraagTekst");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text, mivara::SelfTestItems::item(item));
    EXPECT_EQ(question->text.back(), '.');
    EXPECT_GE(question->bounds.yMin, box->bounds.yMin);
    EXPECT_LE(question->bounds.yMax, box->bounds.yMax);
    EXPECT_LE(question->bounds.xMax, box->bounds.xMax);
    answer(1);
    forward();
  }
  const std::array<const char*, 4> labels = {"Zelden of nooit", "Soms of weinig", "Regelmatig",
                                             "Meestal of altijd"};
  const std::array<const char*, 4> days = {"(minder dan 1 dag)", "(1-2 dagen)", "(3-4 dagen)",
                                           "(5-7 dagen)"};
  for (int a = 1; a <= 4; ++a) {
    EXPECT_EQ(s.textOf("antwoordLabel" + std::to_string(a)),
              labels[static_cast<std::size_t>(a - 1)]);
    EXPECT_EQ(s.textOf("antwoordDagen" + std::to_string(a)), days[static_cast<std::size_t>(a - 1)]);
  }
}

TEST_F(SelfTestTest, ForwardWithoutAnAnswerIsRefusedAndBackOnTheFirstItemDoesNothing) {
  openTest();
  EXPECT_EQ(counter(), "1/20");
  // The back arrow does not show on the first item; its zone still takes the tap.
  EXPECT_FALSE(s.screen().findName("pijl_links"));
  back();
  EXPECT_EQ(counter(), "1/20");
  forward();
  EXPECT_EQ(s.alertText(), kNoAnswer);
  ASSERT_TRUE(s.person().pressAlertButton("OK"));
  EXPECT_EQ(counter(), "1/20");
  EXPECT_EQ(s.shown().testPage()->run().step(), 1);

  // The same on a later item, with the answers before it kept.
  answer(2);
  forward();
  answer(3);
  forward();
  EXPECT_TRUE(s.screen().findName("pijl_links"));
  forward();
  EXPECT_EQ(s.alertText(), kNoAnswer);
  ASSERT_TRUE(s.person().pressAlertButton("OK"));
  EXPECT_EQ(counter(), "3/20");
  EXPECT_EQ(s.shown().testPage()->run().answer(1), 2);
  EXPECT_EQ(s.shown().testPage()->run().answer(2), 3);
}

TEST_F(SelfTestTest, GoingBackKeepsTheAnswersAndEveryArrivalAtTheResultSavesIt) {
  openTest();
  const auto* page = s.shown().testPage();
  EXPECT_EQ(markedAnswer(), 0);
  // A new tap replaces the answer, and only the chosen box shows it.
  answer(4);
  EXPECT_EQ(markedAnswer(), 4);
  answer(2);
  EXPECT_EQ(markedAnswer(), 2);
  EXPECT_EQ(page->run().answer(1), 2);
  forward();
  EXPECT_EQ(markedAnswer(), 0);
  answer(3);
  forward();
  back();
  back();
  EXPECT_EQ(counter(), "1/20");
  EXPECT_EQ(markedAnswer(), 2);
  forward();
  EXPECT_EQ(counter(), "2/20");
  EXPECT_EQ(markedAnswer(), 3);

  answerAll(all(1));
  settle();
  ASSERT_TRUE(resultShows());
  EXPECT_EQ(saves().size(), 1u);
  // Forward on the result, or a tap on the answers it covers, changes nothing.
  forward();
  answer(4);
  settle();
  EXPECT_EQ(saves().size(), 1u);
  EXPECT_EQ(page->run().answer(20), 1);
  EXPECT_FALSE(s.screen().findName("pijl_rechts"));

  // Back shows item 20 with its answer; forward shows the result again and saves it again.
  back();
  EXPECT_FALSE(resultShows());
  EXPECT_EQ(counter(), "20/20");
  EXPECT_EQ(markedAnswer(), 1);
  EXPECT_TRUE(s.screen().findName("pijl_rechts"));
  forward();
  settle();
  ASSERT_TRUE(resultShows());
  ASSERT_EQ(saves().size(), 2u);
  EXPECT_EQ(saves()[1].field("score"), saves()[0].field("score"));

  // A changed answer counts in the next result.
  for (int i = 0; i < 16; ++i) back();
  EXPECT_EQ(counter(), "5/20");
  answer(4);
  for (int i = 0; i < 16; ++i) forward();
  settle();
  ASSERT_EQ(saves().size(), 3u);
  EXPECT_EQ(saves()[2].field("score"), std::to_string(std::stoi(saves()[0].field("score")) + 3));

  // Another tab and then the test again starts afresh.
  ASSERT_TRUE(s.chooseTab("hoewerktt"));
  ASSERT_TRUE(s.chooseTab("moodtest"));
  EXPECT_EQ(counter(), "1/20");
  EXPECT_EQ(s.shown().testPage()->run().answer(1), 0);
  EXPECT_FALSE(resultShows());
}

// Only a stored total passes in silence. Any other outcome says so, keeps the result on the
// screen and offers another save under the verdict, which sends the same total once.
TEST_F(SelfTestTest, AFailedSaveSaysSoKeepsTheResultAndOffersToSaveAgain) {
  struct Case {
    const char* what;
    std::optional<FaultKind> fault;  // none: a refusal
    const char* alert;               // "" for none
  };
  const Case cases[] = {
      {"no connection", FaultKind::DropConnection, kNotSaved},
      {"an empty answer", FaultKind::EmptyBody, kNotSaved},
      {"a refusal, in the service's words", std::nullopt,
       "Fout / Je bent niet meer ingelogd. Log opnieuw in. / OK"},
      {"an answer that is no JSON, with status 200", FaultKind::NonJsonBody, ""},
      {"\"OK\" with status 500", FaultKind::ServerError, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTest();
    s.service().requests().clear();
    s.withSpoiledSave("zelftest.php", c.fault, [&] {
      answerAll(all(2));
      settle();
    });

    EXPECT_EQ(s.alertText(), c.alert);
    EXPECT_TRUE(resultShows());
    EXPECT_FALSE(s.screen().indicatorShown());
    const bool failed = std::string(c.alert) != "";
    EXPECT_EQ(s.screen().findName("opnieuwOpslaan").has_value(), failed);
    if (!failed) continue;
    ASSERT_TRUE(s.person().pressAlertButton("OK"));
    EXPECT_TRUE(resultShows());

    const auto before = s.service().stored().exercises().size();
    ASSERT_TRUE(s.person().tapName("opnieuwOpslaan"));
    // The button goes at once, so a second tap cannot send the total twice.
    EXPECT_FALSE(s.screen().findName("opnieuwOpslaan"));
    settle();
    EXPECT_EQ(s.alertText(), "");
    ASSERT_EQ(saves().size(), 2u);
    EXPECT_EQ(saves()[1].field("score"), "24");
    const auto stored = s.service().stored().exercises();
    ASSERT_EQ(stored.size(), before + 1);
    EXPECT_EQ(stored.back().type, 8);
    EXPECT_EQ(stored.back().score, 24);
  }
}

// The stored total is an exercise post of type 8, on the own board only.
TEST_F(SelfTestTest, TheSavedTotalBecomesAnExercisePostOnTheOwnBoardOnly) {
  openTest();
  const auto before = s.service().stored().posts().size();
  answerAll(with(all(1), {{10, 4}, {11, 3}}));
  settle();
  const auto posts = s.service().stored().posts();
  ASSERT_EQ(posts.size(), before + 1);
  EXPECT_EQ(posts.back().userId, s.user.id);
  EXPECT_EQ(posts.back().exerciseType, 8);
  EXPECT_TRUE(posts.back().privately);
  std::optional<standin::StoredExercise> result;
  for (const auto& e : s.service().stored().exercises())
    if (e.id == posts.back().exerciseId) result = e;
  ASSERT_TRUE(result);
  EXPECT_EQ(result->score, 17);
}

// Unlike the other screens, the self-test leaves the resume flag as it finds it.
TEST_F(SelfTestTest, TheBuildLeavesTheResumeFlagAsItIs) {
  s.app().navigation().menuLoadScene("handigelinks");
  s.wait(350 + 500);
  s.app().navigation().menuLoadScene(SelfTestScreen::kId);
  s.app().nav().resumeNewPost = true;
  s.wait(350 + 500);
  ASSERT_EQ(s.screen().scene(), "zelftest");
  EXPECT_TRUE(s.app().nav().resumeNewPost);
  EXPECT_EQ(s.app().nav().pageToGo, "zelftest");
  EXPECT_EQ(s.app().nav().pageTitle, "Mood-test");
}

// The page is laid out from the content top, so on every phone the boxes, the zones and the
// result panel stand where the cursor puts them.
class SelfTestPlacementTest : public SelfTestTest,
                              public testing::WithParamInterface<engine::DeviceProfile> {
 protected:
  SelfTestPlacementTest() : SelfTestTest(GetParam()) {}
};

TEST_P(SelfTestPlacementTest, ThePageStandsUnderTheTabsOnEveryPhone) {
  openTest();
  const mivara::DisplayGeometry& g = s.app().geometry();
  const double top = g.topY + 90;
  auto expectBox = [&](const std::string& name, double x, double y, double w, double h) {
    SCOPED_TRACE(name);
    const auto o = s.screen().findName(name);
    ASSERT_TRUE(o) << s.screen().describe();
    EXPECT_NEAR(o->bounds.xMin, x, 0.01);
    EXPECT_NEAR(o->bounds.yMin, y, 0.01);
    EXPECT_NEAR(o->bounds.width(), w, 0.01);
    EXPECT_NEAR(o->bounds.height(), h, 0.01);
  };
  expectBox("inleiding", 15, top + 3, 285, 45);
  expectBox("vraag", 15, top + 63, 285, 100);
  for (int a = 1; a <= 4; ++a)
    expectBox("antwoord" + std::to_string(a), 15, top + 148 + 35 * a, 285, 30);
  expectBox("terugZone", 10, top + 330, 45, 45);
  expectBox("verderZone", 265, top + 330, 45, 45);
  expectBox("pijl_rechts", 275, top + 340, 25, 25);
  const auto counterText = s.screen().findName("teller");
  ASSERT_TRUE(counterText);
  EXPECT_NEAR((counterText->bounds.xMin + counterText->bounds.xMax) / 2, 170, 0.01);

  answerAll(all(3));
  ASSERT_TRUE(resultShows());
  expectBox("resultaatAchtergrond", g.leftX, g.topY, g.screenWidth, top + 320 - g.topY);
  expectBox("scoreBlok", 15, top + 3, 285, 60);
  const auto verdict = s.screen().findName("uitslag");
  ASSERT_TRUE(verdict);
  expectBox("uitslagBlok", 15, top + 73, 285, verdict->bounds.height() + 20);
}

// The verdict box grows over the arrow row: the back arrow then stands whole under it, where a
// tap on it leads back to item 20, and a tap on the verdict where the arrow row was does nothing.
TEST_P(SelfTestPlacementTest, TheResultShowsItsWayBackUnderTheVerdict) {
  openTest();
  const double top = s.app().geometry().topY + 90;
  answerAll(all(2));
  settle();
  ASSERT_TRUE(resultShows());
  const auto box = s.screen().findName("uitslagBlok");
  const auto arrow = s.screen().findName("pijl_links");
  ASSERT_TRUE(box && arrow) << s.screen().describe();
  EXPECT_GT(box->bounds.yMax, top + 365);
  EXPECT_GE(arrow->bounds.yMin, box->bounds.yMax);
  EXPECT_EQ(arrow->bounds.xMin, 15);
  // Beside the button that saves again, never over it.
  if (const auto again = s.screen().findName("opnieuwOpslaan")) {
    EXPECT_LE(arrow->bounds.xMax, again->bounds.xMin);
  }

  for (const double x : {32.5, 287.5}) {
    SCOPED_TRACE(x);
    s.person().tap(x, top + 352.5);
    settle();
    EXPECT_TRUE(resultShows());
    EXPECT_EQ(saves().size(), 1u);
  }
  ASSERT_TRUE(s.person().tapName("pijl_links"));
  EXPECT_FALSE(resultShows());
  EXPECT_EQ(counter(), "20/20");
  const auto row = s.screen().findName("pijl_links");
  ASSERT_TRUE(row);
  EXPECT_NEAR(row->bounds.yMin, top + 340, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Phones, SelfTestPlacementTest,
                         testing::Values(DeviceProfiles::desktop(), DeviceProfiles::tallIPhone(),
                                         DeviceProfiles::iPad()),
                         deviceName);

}  // namespace
}  // namespace mivaratest
