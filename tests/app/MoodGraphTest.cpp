// The mood meter's graph: the entries asked for at every build of the tab, drawn as bars on the
// base line with their dates, the strip that scrolls sideways within its range, the popup of a
// tapped bar, and answers that come too late or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "exercises/mood/MoodGraph.h"
#include "support/DeviceProfiles.h"
#include "tests/app/MoodmeterTest.h"

namespace mivaratest {
namespace {

using mivara::MoodGraph;
using mivara::MoodGraphScroller;
using mivara::MoodmeterScreen;
using mivara::MoodPopup;
using standin::FaultKind;

constexpr const char* kNotLoaded =
    "Fout / De grafiek kon niet worden ingeladen. Controleer je internetverbinding. / OK";

std::string rgb(const engine::Color& c) {
  return std::to_string(int(c.r)) + "," + std::to_string(int(c.g)) + "," + std::to_string(int(c.b));
}
const std::string kOrange = rgb(MoodPopup::kBarColour);
const std::string kBlue = rgb(MoodPopup::kChosenBarColour);

// A stored mood as the seeder takes it, and what its bar and popup show.
struct Mood {
  long long score;
  std::string description;
  std::string addedAt;
  double bar;  // the bar's score
  std::string label;
  std::string datum;
};

// n moods, one a day back from 31 March 2024, the newest first, as the service answers them.
std::vector<Mood> moods(int n) {
  std::vector<Mood> out;
  int month = 3, day = 31;
  const int daysIn[] = {0, 31, 29, 31};
  for (int i = 0; i < n; ++i) {
    char date[32], label[16], datum[32];
    std::snprintf(date, sizeof date, "2024-%02d-%02d", month, day);
    std::snprintf(label, sizeof label, "%02d/%02d", day, month);
    std::snprintf(datum, sizeof datum, "%02d-%02d-2024", day, month);
    const long long score = 1 + i % 10;
    out.push_back({score, "Dag " + std::to_string(i + 1), date, double(score), label, datum});
    if (--day == 0) day = daysIn[--month];
  }
  return out;
}

class MoodGraphTest : public MoodmeterTest {
 protected:
  // Signs in a new member who has these moods stored, as a session check would.
  void signInWith(const std::vector<Mood>& stored) {
    static int members = 0;
    const standin::SeededUser member = signInNewMember("lid" + std::to_string(++members));
    service().seed().inOneTransaction([&] {
      for (const Mood& m : stored) {
        standin::ExerciseSeed seed;
        seed.userId = member.id;
        seed.type = 7;
        seed.score = m.score;
        seed.description = m.description;
        // A date without hyphens is stored as it is, without a time after it.
        const bool isDate = m.addedAt.find('-') != std::string::npos;
        seed.addedAt = isDate ? m.addedAt + " 12:00:00" : m.addedAt;
        service().seed().addExercise(seed);
      }
    });
  }
  void openGraph() {
    openTab(MoodmeterScreen::kGraphTab, "grafiek");
    ASSERT_TRUE(person().waitForNetwork());
    ASSERT_NE(meter().graph(), nullptr);
  }
  MoodGraph& graph() { return *meter().graph(); }
  // Lets the app's transfers run until the service holds a "get".
  testing::AssertionResult held() {
    return person().waitForNetworkUntil(
        [this] { return service().faults().heldCount(kScript, "get") == 1; });
  }
  // The texts the strip holds, in their order, beside its bars.
  std::vector<std::shared_ptr<engine::TextObject>> labels() {
    std::vector<std::shared_ptr<engine::TextObject>> out;
    for (const auto& child : graph().strip()->children())
      if (child->kind() == engine::ObjectKind::Text && child != graph().labelNoData())
        out.push_back(std::static_pointer_cast<engine::TextObject>(child));
    return out;
  }
  // Quick drags across the graph, each with what follows it, until the strip rests where the
  // last one left it.
  void flick(double fromX, double toX) {
    for (int i = 0; i < 6; ++i) {
      const double before = graph().scroller()->offset();
      person().drag(fromX, topY() + 300, toX, topY() + 300, 50);
      wait(3000);
      if (graph().scroller()->offset() == before) return;
    }
  }
  void tapMiddleOf(const engine::DisplayObject& o) {
    const engine::Bounds b = o.contentBounds();
    person().tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
  }
};

// One table of answers against the bars, their labels, the strip's range and the popup.
TEST_P(MoodGraphTest, DrawsOneBarPerEntryOnTheBaseLineAndScrollsWithinTheStrip) {
  struct Case {
    const char* what;
    std::vector<Mood> stored;
    bool textScores;  // the service writes every score as a text of digits
    bool notice;
    double stripWidth;
  };
  const std::vector<Mood> fortyMoods = moods(40);
  const Case cases[] = {
      {"no entries", {}, false, true, MoodGraph::kNoticeWidth},
      {"one entry", moods(1), false, false, 30},
      {"eight, the last under the axis until dragged", moods(8), false, false, 275},
      {"forty that scroll", fortyMoods, false, false, 1278},
      {"a score as a text of digits",
       {{7, "Rustig", "2024-03-05", 7, "05/03", "05-03-2024"}},
       true,
       false,
       30},
      {"a score of 0 and one of 14",
       {{0, "Niets", "2024-03-05", 0, "05/03", "05-03-2024"},
        {14, "Te veel", "2024-03-04", 10, "04/03", "04-03-2024"}},
       false,
       false,
       62},
      {"a date without hyphens",
       {{6, "Zonder streepjes", "20240305", 6, "20240305", "20240305"}},
       false,
       false,
       30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    signInWith(c.stored);
    service().setValueForms(c.textScores ? standin::ValueForms::Mode::Swapped
                                         : standin::ValueForms::Mode::Given);
    openGraph();
    ASSERT_EQ(calls("get").size(), 1u);
    service().requests().clear();

    // The bars and their dates, drawn where they are in reach of the graph (its width either
    // side of it).
    ASSERT_EQ(graph().bars().size(), c.stored.size());
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < c.stored.size(); ++i) {
      SCOPED_TRACE("entry " + std::to_string(i + 1));
      const Mood& m = c.stored[i];
      const auto& rect = graph().bars()[i].rect;
      const auto& label = graph().bars()[i].label;
      const double left = 260 - 32.0 * static_cast<double>(i);
      const bool inReach = left + 30 > 22 - 275 && left < 300 + 275;
      EXPECT_EQ(label != nullptr, inReach);
      if (!inReach) {
        EXPECT_EQ(rect, nullptr);
        continue;
      }
      ++drawn;
      if (m.bar == 0) {
        EXPECT_EQ(rect, nullptr);
      } else {
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->x(), left);
        EXPECT_EQ(rect->width(), 30);
        EXPECT_EQ(rect->height(), 17 * m.bar);
        EXPECT_NEAR(rect->contentBounds().yMax, topY() + 390, 1e-9);
        EXPECT_EQ(rgb(*rect->fill()), kOrange);
      }
      EXPECT_EQ(label->text(), m.label);
      EXPECT_EQ(label->x(), left + 2);
      EXPECT_EQ(label->y(), 220);
    }
    EXPECT_EQ(labels().size(), drawn);
    EXPECT_EQ(graph().labelNoData() != nullptr, c.notice);
    if (c.notice) {
      EXPECT_EQ(graph().labelNoData()->text(), "Er zijn nog geen gegevens beschikbaar");
      EXPECT_EQ(graph().labelNoData()->x(), MoodGraph::kNoticeX);
      EXPECT_EQ(graph().labelNoData()->y(), 110);
    }

    // The popup of the first bar, closed by a touch on the graph and by a tap on itself.
    const auto tapped = std::find_if(graph().bars().begin(), graph().bars().end(),
                                     [](const auto& b) { return b.rect != nullptr; });
    if (tapped != graph().bars().end()) {
      const std::size_t i = static_cast<std::size_t>(tapped - graph().bars().begin());
      const Mood& m = c.stored[i];
      for (bool closeByTouchingTheGraph : {true, false}) {
        tapMiddleOf(*tapped->rect);
        waitForAnimation(MoodPopup::kFadeMs);
        const MoodPopup& popup = graph().popup();
        EXPECT_EQ(popup.group()->alpha(), 1);
        EXPECT_EQ(popup.title().text(), "Jouw stemming op " + m.datum);
        EXPECT_EQ(popup.score().text(), std::to_string(m.score));
        EXPECT_EQ(popup.circumstances().text(), m.description);
        EXPECT_EQ(popup.group()->contentBounds().xMin, MoodGraph::kPopupX);
        EXPECT_NEAR(popup.group()->contentBounds().yMax, topY() + 350, 1e-9);
        EXPECT_EQ(rgb(*tapped->rect->fill()), kBlue);
        if (closeByTouchingTheGraph) {
          person().tap(150, topY() + 410);
        } else {
          ASSERT_TRUE(person().tapName("moodPopup"));
        }
        waitForAnimation(MoodPopup::kFadeMs);
        EXPECT_EQ(popup.group()->alpha(), 0);
        EXPECT_EQ(rgb(*tapped->rect->fill()), kOrange);
      }
    }

    // Sideways within the strip's range: a strip narrower than the graph always comes back to
    // 0; a wider one comes to rest 60 beyond its far end, and back at 0 from the other side.
    MoodGraphScroller& scroller = *graph().scroller();
    EXPECT_EQ(scroller.stripWidth(), c.stripWidth);
    flick(60, 310);
    const double far = c.stripWidth < 275 ? 0 : c.stripWidth - 275 + 60;
    EXPECT_EQ(scroller.offset(), far);
    EXPECT_FALSE(scroller.isGliding() || scroller.isSpringingBack());
    flick(290, 40);
    EXPECT_EQ(scroller.offset(), 0);
    // The page beneath neither scrolled nor took the touches.
    EXPECT_EQ(meter().content().y(), 0);
  }
  service().setValueForms(standin::ValueForms::Mode::Given);
}

// Ten years of entries: the strip holds only the bars in reach of the graph, wherever it is
// moved, and the bars come and go with it.
TEST_P(MoodGraphTest, ALongHistoryDrawsOnlyTheBarsInReachWhereverTheStripIs) {
  openGraph();
  std::vector<mivara::MoodEntry> entries;
  for (const Mood& m : moods(90)) {
    mivara::MoodEntry e;
    e.score = std::to_string(m.score);
    e.scoreValue = static_cast<double>(m.score);
    e.description = m.description;
    e.addedAt = m.addedAt;
    for (int year = 0; year < 40; ++year) entries.push_back(e);
  }
  ASSERT_EQ(entries.size(), 3600u);
  graph().showEntries(entries);
  auto drawnRange = [this] {
    std::vector<std::size_t> drawn;
    for (std::size_t i = 0; i < graph().bars().size(); ++i)
      if (graph().bars()[i].label) drawn.push_back(i);
    return drawn;
  };
  for (double offset : {0.0, 1000.0, 50000.0, 114983.0, 3000.0}) {
    SCOPED_TRACE(offset);
    graph().strip()->setX(offset);
    wait(40);  // a frame, at 30 a second too
    const auto drawn = drawnRange();
    ASSERT_FALSE(drawn.empty());
    EXPECT_LE(graph().strip()->size(), 2 * 30u);                // at most 30 bars and their dates
    EXPECT_EQ(drawn.back() - drawn.front() + 1, drawn.size());  // one run, no gaps
    // Every bar that shows between the masks is drawn.
    for (std::size_t i = 0; i < graph().bars().size(); ++i) {
      const double left = MoodGraph::barX(i) + offset;
      if (left + 30 > 22 && left < 300) {
        ASSERT_TRUE(graph().bars()[i].label) << i;
        EXPECT_EQ(graph().bars()[i].rect->x(), MoodGraph::barX(i));
      }
    }
  }
}

// While the meter is looked at, the graph's own texts (the axis, the popup, the notice) are
// laid out ahead in the fonts and sizes its dates use too: the tab's first build lays out only
// the dates it draws.
TEST_P(MoodGraphTest, ItsFirstBuildLaysOutOnlyTheDatesItDraws) {
  signInWith(moods(40));
  const engine::FontSystem& fonts = harness.engine().display().fonts();
  const std::size_t before = fonts.layoutsMade();
  openGraph();
  ASSERT_GT(labels().size(), 0u);
  EXPECT_EQ(fonts.layoutsMade() - before, labels().size());
}

// The last bar comes into sight at the far end, 20 right of the axis.
TEST_P(MoodGraphTest, AtTheFarEndTheLastBarStandsClearOfTheAxis) {
  signInWith(moods(20));
  openGraph();
  flick(60, 310);
  ASSERT_EQ(graph().scroller()->offset(), 638 - 215);
  EXPECT_EQ(graph().bars().back().rect->contentBounds().xMin, 75);
}

// What the graph shows lies whole in its window, between the axis strip and the right mask and
// inside the frame: the popup with a long text, which ends at the panel with "…"; the notice,
// also after drags both ways; and the last bar, brought into sight by a drag.
class MoodGraphWindowTest : public MoodGraphTest {
 protected:
  void expectInWindow(const engine::Bounds& b) {
    // Between the axis strip and the right mask.
    EXPECT_GE(b.xMin, 55);
    EXPECT_LE(b.xMax, 300);
    EXPECT_GE(b.yMin, topY() + 90);
    EXPECT_LE(b.yMax, topY() + 90 + 341);
  }
  // A text's drawn box, not its layout box.
  static engine::Bounds drawn(const engine::TextObject& text) {
    const engine::Bounds b = text.contentBounds();
    return {b.xMin, b.yMin, b.xMin + text.measuredWidth(), b.yMin + text.measuredHeight()};
  }
};

TEST_P(MoodGraphWindowTest, KeepsThePopupTheNoticeAndTheLastBarWholeInTheWindow) {
  // As long as the circumstances box takes: 250 bytes.
  std::string longText;
  while (longText.size() < 240) longText += "Lang gewacht in het ziekenhuis, daarna gewandeld. ";
  longText.resize(250);
  std::vector<Mood> stored = moods(8);
  stored[0].description = longText;
  signInWith(stored);
  openGraph();
  tapMiddleOf(*graph().bars()[0].rect);
  waitForAnimation(MoodPopup::kFadeMs);
  const MoodPopup& popup = graph().popup();
  ASSERT_EQ(popup.group()->alpha(), 1);
  const engine::Bounds panel = popup.group()->contentBounds();
  {
    SCOPED_TRACE("the popup");
    expectInWindow(panel);
  }
  EXPECT_EQ(popup.circumstances().text(), longText);
  const engine::Bounds text = drawn(popup.circumstances());
  EXPECT_LE(text.xMax, panel.xMax);
  EXPECT_LE(text.yMax, panel.yMax - 2);
  const std::string shown = popup.circumstances().layout()->shownText();
  EXPECT_EQ(shown.substr(shown.size() - 3), "…") << shown;
  person().tap(150, topY() + 410);
  waitForAnimation(MoodPopup::kFadeMs);

  // The eighth bar lies half under the axis until a drag brings it whole into the window.
  flick(60, 310);
  SCOPED_TRACE("the last bar");
  expectInWindow(graph().bars().back().rect->contentBounds());

  signInWith({});
  openGraph();
  ASSERT_NE(graph().labelNoData(), nullptr);
  for (const auto& [from, to] : {std::pair{0.0, 0.0}, {60.0, 310.0}, {290.0, 40.0}}) {
    SCOPED_TRACE("the notice after a drag from " + std::to_string(from));
    if (from != to) flick(from, to);
    expectInWindow(drawn(*graph().labelNoData()));
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, MoodGraphWindowTest,
                         testing::Values(DeviceProfiles::desktop(), DeviceProfiles::tallIPhone(),
                                         DeviceProfiles::iPad()),
                         moodmeterDeviceName);

// Each build of the tab asks again; an answer drawn into a page that is no longer shown, or into
// an older build of the graph, draws nothing; only the indicator goes.
TEST_P(MoodGraphTest, AnAnswerForAPageThatIsNoLongerShownDrawsNothing) {
  signInWith(moods(3));
  service().faults().add(kScript, "get", {FaultKind::Hold});
  chooseTab("grafiek");
  ASSERT_TRUE(held());
  EXPECT_TRUE(screen().indicatorShown());

  // The entry page chosen while the answer is on its way.
  ASSERT_TRUE(person().tapName("invullen"));
  service().faults().release(kScript, "get");
  ASSERT_TRUE(person().waitForNetwork());
  wait(200);
  EXPECT_EQ(meter().graph(), nullptr);
  EXPECT_FALSE(screen().findName("grafiekitems"));
  EXPECT_FALSE(screen().indicatorShown());
  EXPECT_EQ(alertText(), "");

  // A second build of the graph while the first one's answer is held: only the second draws.
  service().faults().add(kScript, "get", {FaultKind::Hold});
  chooseTab("grafiek");
  ASSERT_TRUE(held());
  chooseTab("introductie");
  chooseTab("grafiek");
  ASSERT_TRUE(person().waitForNetworkUntil([this] { return meter().graph()->bars().size() == 3; }));
  service().faults().release(kScript, "get");
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(graph().bars().size(), 3u);
  EXPECT_EQ(graph().strip()->size(), 6u);  // three bars and their dates
  EXPECT_EQ(calls("get").size(), 3u);

  // A refusal for a page that is gone says nothing.
  const mivara::SessionState signedIn = app().profiel();
  app().session().takeSessionPair("verlopen", signedIn.profiel_UniqueUserId);
  service().faults().add(kScript, "get", {FaultKind::Hold});
  chooseTab("invullen");
  chooseTab("grafiek");
  ASSERT_TRUE(held());
  ASSERT_TRUE(person().tapName("infoentips"));
  service().faults().release(kScript, "get");
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(alertText(), "");
  EXPECT_FALSE(screen().indicatorShown());
}

// What the shown graph says when its entries do not come: a failed transfer and a refusal say
// so; an empty answer leaves the graph empty; signed out nothing is asked.
TEST_P(MoodGraphTest, TellsWhenItsEntriesCouldNotBeLoaded) {
  struct Case {
    const char* what;
    std::optional<FaultKind> fault;
    bool wrongSession;
    bool signedOut;
    const char* alert;
  };
  const Case cases[] = {
      {"the connection dropped", FaultKind::DropConnection, false, false, kNotLoaded},
      {"refused", std::nullopt, true, false, kNotLoaded},
      {"an empty answer", FaultKind::EmptyBody, false, false, ""},
      {"signed out", std::nullopt, false, true, ""},
  };
  signInWith(moods(2));
  const mivara::SignedInAccount signedIn = mivara::SignedInAccount::of(app().profiel());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app().session().storeSignedInAccount(signedIn);
    if (c.fault) service().faults().add(kScript, "get", {*c.fault});
    if (c.wrongSession) app().session().takeSessionPair("verlopen", signedIn.row.uniqueuserid);
    if (c.signedOut) app().session().clearSessionState();
    service().requests().clear();
    openGraph();
    EXPECT_EQ(calls("get").size(), c.signedOut ? 0u : 1u);
    EXPECT_EQ(alertText(), c.alert);
    EXPECT_TRUE(graph().bars().empty());
    EXPECT_EQ(graph().labelNoData(), nullptr);
    EXPECT_FALSE(screen().indicatorShown());
    if (*c.alert) {
      ASSERT_TRUE(person().pressAlertButton("OK"));
    }
    service().faults().clear();
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, MoodGraphTest,
                         testing::Values(DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()),
                         moodmeterDeviceName);

}  // namespace
}  // namespace mivaratest
