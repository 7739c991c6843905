/*
 * Puts up alerts, closes them by taps, direct presses, handles or text commands, and compares the
 * completions that ran with those expected. One alert is shown at a time and the rest wait.
 * Closing the shown one brings up the next at once, but its completion is held until the loop
 * turns, so tests that call press or cancelAlert directly advance the host before they expect a
 * completion in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Alerts.h"
#include "support/UiFixture.h"

namespace {

using engine::Alerts;
using engine::Handle;
using engine::Point;
using Log = std::vector<std::string>;

struct AlertTest : enginetest::UiFixture {
  // Completions append their title and button index, as in "Fout 0", so one comparison checks
  // order, index and count together.
  Log log;

  Handle show(const std::string& title, std::vector<std::string> buttons) {
    return alerts().showAlert(title, "Tekst", std::move(buttons), [this, title](int index) {
      log.push_back(title + " " + std::to_string(index));
    });
  }
  std::string shownTitle() { return alerts().shown() ? alerts().shown()->title : "none"; }
  // Reads the layout of the alert now shown, so one must be up; a point needed after the alert
  // closes has to be taken beforehand.
  Point middleOf(std::size_t button) {
    const auto& b = alerts().layout()->button(button);
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  void tapButton(std::size_t button) {
    Point p = middleOf(button);
    host->tap(p.x, p.y);
  }
};

TEST_F(AlertTest, AlertsShowOneAtATimeInTheOrderTheyWereAskedFor) {
  auto first = show("Fout", {"OK"});
  auto second = show("Vrienden", {"Ja", "Nee"});
  EXPECT_EQ(shownTitle(), "Fout");
  EXPECT_EQ(alerts().waiting(), 1u);
  EXPECT_TRUE(first.pending());

  tapButton(0);
  EXPECT_FALSE(first.pending());
  EXPECT_EQ(shownTitle(), "Vrienden");
  tapButton(1);
  EXPECT_EQ(shownTitle(), "none");
  EXPECT_EQ(log, (Log{"Fout 0", "Vrienden 1"}));
}

TEST_F(AlertTest, TheCompletionRunsFromTheLoopNeverInsideTheCallThatClosedIt) {
  show("Fout", {"OK"});
  alerts().showAlert("Genest", "", {"OK"}, [this](int i) {
    log.push_back("genest " + std::to_string(i));
    // An alert asked for from a completion waits behind those already asked for.
    show("Daarna", {"OK"});
  });
  show("Laatste", {"OK"});
  // Pressed directly rather than tapped, because a tap through the host also lets the completion
  // run and the log would no longer be empty below.
  EXPECT_TRUE(alerts().press(0));
  EXPECT_TRUE(log.empty());
  host->advance(0);
  EXPECT_EQ(log, (Log{"Fout 0"}));
  EXPECT_TRUE(alerts().press(0));
  host->advance(0);
  EXPECT_EQ(shownTitle(), "Laatste");
  EXPECT_TRUE(alerts().press(0));
  // No advance is needed here: the next alert is up as soon as press returns. "Daarna" comes after
  // "Laatste" although it was asked for while "Laatste" was still waiting.
  EXPECT_EQ(shownTitle(), "Daarna");
  EXPECT_FALSE(alerts().press(1));  // it has one button only
}

TEST_F(AlertTest, CancellingClosesAShownOrWaitingAlertWithCancelled) {
  auto shown = show("Eerste", {"OK"});
  auto waiting = show("Tweede", {"OK"});
  show("Derde", {"OK"});
  alerts().cancelAlert(waiting);
  EXPECT_EQ(shownTitle(), "Eerste");
  alerts().cancelAlert(shown);
  alerts().cancelAlert(shown);  // once only
  EXPECT_TRUE(log.empty());
  host->advance(0);
  EXPECT_EQ(shownTitle(), "Derde");
  // Completions run in the order of closing, not of asking: "Tweede" was cancelled while waiting,
  // before "Eerste". The repeated cancel adds no third entry.
  EXPECT_EQ(log, (Log{"Tweede " + std::to_string(Alerts::kCancelled),
                      "Eerste " + std::to_string(Alerts::kCancelled)}));
  EXPECT_FALSE(waiting.pending());

  tapButton(0);
  log.clear();
  Handle closed = shown;
  closed.cancel();  // a closed alert's handle does nothing
  host->advance(0);
  EXPECT_TRUE(log.empty());
}

TEST_F(AlertTest, AShownAlertTakesEveryTouchAndTapAndOnlyAWholePressOnAButtonCounts) {
  // Lies under the alert and logs whatever reaches it, so an empty log shows that the alert kept
  // the touches to itself.
  auto floor = display().newRect(stage(), 0, 0, 320, 570);
  floor->setTouchListener([this](const engine::TouchEvent&) {
    log.push_back("scene touch");
    return true;
  });
  floor->setTapListener([this](const engine::TapEvent&) {
    log.push_back("scene tap");
    return true;
  });
  auto field = fields().newField(0, 0, 320, 40);
  show("Verwijderen", {"Ja", "Nee"});
  host->tap(10, 10);  // on the field, outside the panel
  EXPECT_EQ(fields().focused(), nullptr);
  const Point ja = middleOf(0), nee = middleOf(1);
  host->drag(ja.x, ja.y, 10, 560, 100);  // off the button before the end
  host->drag(10, 560, ja.x, ja.y, 100);  // onto the button from elsewhere
  host->touch(engine::TouchPhase::Began, ja.x, ja.y);
  host->touch(engine::TouchPhase::Ended, nee.x, nee.y);  // a different button
  EXPECT_EQ(shownTitle(), "Verwijderen");
  EXPECT_TRUE(log.empty());

  // The tap of the press that closes the alert does not fall through to the scene.
  tapButton(1);
  EXPECT_EQ(log, (Log{"Verwijderen 1"}));
  host->tap(10, 500);
  // One tap on the scene gives two touch events, began and ended, and then the tap. It also proves
  // the listeners work, so their earlier silence was the alert's doing.
  EXPECT_EQ(log, (Log{"Verwijderen 1", "scene touch", "scene touch", "scene tap"}));
}

using AlertCommandsTest = enginetest::UiCommandsFixture;

TEST_F(AlertCommandsTest, AlertShowsTheAlertAndPressTakesTheExactLabel) {
  EXPECT_EQ(run("alert"), nlohmann::json(nullptr));
  EXPECT_TRUE(run("press OK").contains("error"));
  std::vector<int> closed;
  engine().alerts().showAlert("Fout", "Controleer je internetverbinding.", {"OK"},
                              [&](int i) { closed.push_back(i); });
  // Adding 10 tells the two alerts apart in the shared list: button 0 of this one is recorded as
  // 10.
  engine().alerts().showAlert("Aanmelden", "Vul een gebruikersnaam in", {"Ok"},
                              [&](int i) { closed.push_back(10 + i); });
  EXPECT_EQ(run("alert"), (nlohmann::json{{"title", "Fout"},
                                          {"message", "Controleer je internetverbinding."},
                                          {"buttons", {"OK"}}}));
  // "Ok" is the label of the alert still waiting; only the shown alert's labels count, and case
  // matters.
  EXPECT_TRUE(run("press Ok").contains("error"));
  EXPECT_TRUE(run("press ok").contains("error"));
  EXPECT_EQ(run("press OK"), (nlohmann::json{{"ok", true}}));
  EXPECT_EQ(closed, (std::vector<int>{0}));  // run before the answer
  EXPECT_EQ(run("alert")["buttons"], (nlohmann::json{"Ok"}));
  EXPECT_TRUE(run("press OK").contains("error"));
  EXPECT_EQ(run("press Ok"), (nlohmann::json{{"ok", true}}));
  EXPECT_EQ(closed, (std::vector<int>{0, 10}));
}

}  // namespace
