/*
 * Drives a SceneManager through scene changes and overlays, with scenes that write their handler
 * calls to a shared log. Most checks compare the exact order of those entries, and emptying the
 * log between steps limits a comparison to what happened since. Animations advance only when a
 * test runs the clock. Hooks let a test call back into the manager from inside a handler, which is
 * where the order of its work matters most.
 */
#include <gtest/gtest.h>

#include "engine/core/ClockStepper.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scenes/SceneManager.h"
#include "support/DisplayFixture.h"

namespace {

using engine::Scene;
using engine::SceneEffect;
using engine::SceneManager;
using engine::SceneParams;
using engine::TouchEvent;
using engine::TouchPhase;
using Log = std::vector<std::string>;

// Logs every handler as "<id>.<handler>"; a test can hang extra work on any handler by id.
struct Hooks {
  // One hook per key: assigning again replaces the earlier one.
  std::map<std::string, std::function<void()>> on;  // key "<id>.<handler>"
};

class LoggingScene : public Scene {
 public:
  LoggingScene(std::string id, Log& log, Hooks& hooks)
      : id_(std::move(id)), log_(log), hooks_(hooks) {}
  // Logged apart from destroyScreen, so the tests see both the handler and the moment the object
  // itself goes. The log must therefore outlive the scenes.
  ~LoggingScene() override { log_.push_back(id_ + ".freed"); }

  void buildScreen(const SceneParams& params) override {
    std::string text = id_ + ".build";
    for (const auto& [k, v] : params) text += " " + k + "=" + v;
    // The parameters go into the log text but not the hook's key, which stays "<id>.build".
    note(text, "build");
  }
  void enterScreen() override { note(id_ + ".enter", "enter"); }
  void leaveScreen() override { note(id_ + ".leave", "leave"); }
  void destroyScreen() override { note(id_ + ".destroy", "destroy"); }
  void overlayOpened() override { note(id_ + ".overlayOpened", "overlayOpened"); }
  void overlayClosed() override { note(id_ + ".overlayClosed", "overlayClosed"); }

 private:
  // Logs before running the hook, so whatever the hook sets off comes after this scene's own
  // entry.
  void note(const std::string& text, const std::string& handler) {
    log_.push_back(text);
    if (auto it = hooks_.on.find(id_ + "." + handler); it != hooks_.on.end()) it->second();
  }
  std::string id_;
  Log& log_;
  Hooks& hooks_;
};

struct SceneManagerTest : enginetest::DisplayFixture {
  static constexpr double kWidth = 320;
  // Before the manager: its scenes log when they are freed at the end.
  Log log;
  Hooks hooks;
  engine::TouchDispatcher touches{display};
  SceneManager scenes{loop, display, touches};
  engine::ClockStepper stepper{clock, loop};

  SceneManagerTest() {
    display.stage().add(scenes.layer());
    // Slides are measured by this width: a view starts or ends 320 units to the side.
    scenes.setVisibleWidth(kWidth);
    // The factory makes a new scene on each call, so a second ".build" for an id means a second
    // object. It captures the pointer to the literal by value, which stays valid after the loop.
    for (const char* id : {"a", "b", "c", "post"})
      scenes.registerScene(id,
                           [this, id] { return std::make_unique<LoggingScene>(id, log, hooks); });
  }
  void run(double ms) { stepper.advance(ms); }
  // Only for an id that is built at that moment; builtScene gives null for the others.
  engine::Group& view(const std::string& id) { return scenes.builtScene(id)->view(); }
  // Screens discard the one shown before them when they enter, as the app's screens do.
  void discardPreviousOnEnter(const std::string& id) {
    // The previous scene is looked up when the handler runs, not when the hook is set.
    hooks.on[id + ".enter"] = [this] { scenes.removeScene(scenes.previousScene()); };
  }
  // Returns the entries so far and leaves the log empty for the next step.
  Log take() { return std::exchange(log, {}); }
};

TEST_F(SceneManagerTest, AChangeBuildsTheNewViewLeavesTheOldOneSlidesThenEnters) {
  scenes.gotoScene("a");
  EXPECT_EQ(take(), Log{"a.build"});
  run(1);
  EXPECT_EQ(take(), Log{"a.enter"});  // even without an effect, never inside the call

  discardPreviousOnEnter("b");
  std::string currentDuringBuild;
  hooks.on["b.build"] = [&] { currentDuringBuild = scenes.currentScene(); };
  scenes.gotoScene("b", SceneEffect::SlideRight, 500);
  EXPECT_EQ(currentDuringBuild, "b");  // the current id changes at once
  EXPECT_EQ(scenes.previousScene(), "a");
  EXPECT_EQ(take(), (Log{"b.build", "a.leave"}));
  // SlideRight brings the new view in from one width to the left.
  EXPECT_EQ(view("b").x(), -kWidth);

  run(250);
  EXPECT_TRUE(scenes.isChanging());
  // Halfway through 500 ms the views stand near -160 and 160, give or take 16 units.
  EXPECT_NEAR(view("b").x(), -kWidth / 2, kWidth / 20);
  EXPECT_NEAR(view("a").x(), kWidth / 2, kWidth / 20);
  EXPECT_EQ(take(), Log{});
  engine::Group* oldView = &view("a");
  EXPECT_TRUE(oldView->isVisible());

  run(250);
  EXPECT_EQ(view("b").x(), 0);
  // The removal asked for in b's enter hook comes after the enter entry, and frees the old scene
  // at once.
  EXPECT_EQ(take(), (Log{"b.enter", "a.destroy", "a.freed"}));
  EXPECT_EQ(scenes.builtScene("a"), nullptr);
  EXPECT_EQ(scenes.layer()->size(), 1u);
  EXPECT_FALSE(scenes.isChanging());
}

TEST_F(SceneManagerTest, FadeTakesTheOldViewOutInTheFirstHalfAndTheNewInInTheSecond) {
  scenes.gotoScene("a");
  run(1);
  take();
  scenes.gotoScene("b", SceneEffect::Fade, 400);
  struct Step {
    double after, oldAlpha, newAlpha;
  } steps[] = {{100, 0.5, 0}, {200, 0, 0}, {300, 0, 0.5}, {400, 0, 1}};
  double at = 0;
  for (const auto& s : steps) {
    // The steps give times since the change began, so only the difference is run. Of the 400 ms,
    // the old view fades during the first 200 and the new one during the last 200: at 100 the old
    // is at 0.5, at 300 the new is.
    run(s.after - at);
    at = s.after;
    SCOPED_TRACE(testing::Message() << "at " << at << " ms");
    EXPECT_NEAR(view("a").alpha(), s.oldAlpha, 0.05);
    EXPECT_NEAR(view("b").alpha(), s.newAlpha, 0.05);
  }
  EXPECT_EQ(view("a").alpha(), 0);
  EXPECT_EQ(view("b").alpha(), 1);
  // The left view, not yet discarded, is hidden: it takes no touches or taps.
  EXPECT_FALSE(view("a").isVisible());
  // No hook discards a here, so it is left but neither destroyed nor freed.
  EXPECT_EQ(take(), (Log{"b.build", "a.leave", "b.enter"}));
}

TEST_F(SceneManagerTest, AChangeDuringAChangeFirstCompletesTheRunningOneAtOnce) {
  scenes.gotoScene("a");
  run(1);
  for (const char* id : {"b", "c"}) discardPreviousOnEnter(id);
  // Starts at a value other than the expected 0, so a hook that never ran would show.
  double bXAtEnter = 1;
  // Replaces the hook set just above, adding the position to the same removal.
  hooks.on["b.enter"] = [&] {
    bXAtEnter = view("b").x();
    scenes.removeScene(scenes.previousScene());
  };
  scenes.gotoScene("b", SceneEffect::SlideRight, 500);
  run(200);
  take();
  scenes.gotoScene("c", SceneEffect::SlideRight, 500);
  EXPECT_EQ(bXAtEnter, 0);  // the end values are written before its enterScreen
  // b's change, stopped at 200 of 500 ms, is completed first. The removal of a, asked for inside
  // b.enter, waits until c's change has been started, yet still removes a and not b, because the
  // id was read at the time of asking.
  EXPECT_EQ(take(), (Log{"b.enter", "c.build", "b.leave", "a.destroy", "a.freed"}));
  EXPECT_EQ(scenes.currentScene(), "c");
  EXPECT_EQ(scenes.previousScene(), "b");

  run(500);
  EXPECT_EQ(take(), (Log{"c.enter", "b.destroy", "b.freed"}));  // b entered only once
}

TEST_F(SceneManagerTest, HandlersThatChangeScenesRunAfterTheStepInProgress) {
  scenes.gotoScene("a");
  run(1);
  take();
  discardPreviousOnEnter("c");
  // b redirects at once from its build, as a login gate might.
  hooks.on["b.build"] = [this] { scenes.gotoScene("c", SceneEffect::SlideRight, 100); };
  scenes.gotoScene("b", SceneEffect::SlideRight, 100);
  // b's change first runs through a.leave; then the waiting request completes it, with b.enter,
  // and starts c's.
  EXPECT_EQ(take(), (Log{"b.build", "a.leave", "b.enter", "c.build", "b.leave"}));
  run(100);
  EXPECT_EQ(take(), (Log{"c.enter", "b.destroy", "b.freed"}));
  EXPECT_EQ(scenes.currentScene(), "c");
  EXPECT_NE(scenes.builtScene("a"), nullptr);  // never discarded: c's previous is b
}

TEST_F(SceneManagerTest, ASceneMayLeaveItselfFromItsOwnTapListener) {
  discardPreviousOnEnter("b");
  // The view already exists while buildScreen runs, so the hook can add a button to it.
  hooks.on["a.build"] = [this] {
    auto button = display.newRect(view("a"), 0, 0, 50, 50);
    button->setTapListener([this](const engine::TapEvent&) {
      scenes.gotoScene("b");
      return true;
    });
  };
  scenes.gotoScene("a");
  run(1);
  take();
  touches.touch(TouchEvent{0, TouchPhase::Began, 10, 10, 10, 10, clock.now(), nullptr});
  touches.touch(TouchEvent{0, TouchPhase::Ended, 10, 10, 10, 10, clock.now(), nullptr});
  // The listener belongs to a's view, which is left during the tap but destroyed only after b has
  // entered, so it isn't freed while its own listener runs.
  EXPECT_EQ(take(), (Log{"b.build", "a.leave"}));
  run(1);
  EXPECT_EQ(take(), (Log{"b.enter", "a.destroy", "a.freed"}));
}

TEST_F(SceneManagerTest, RemoveSceneFreesOnlyALeftViewAndEveryVisitIsFresh) {
  scenes.gotoScene("a");
  run(1);
  scenes.gotoScene("b");
  run(1);
  take();
  scenes.removeScene("b");  // current: no-op
  scenes.removeScene("c");  // never built: no-op
  EXPECT_EQ(take(), Log{});
  EXPECT_NE(scenes.builtScene("b"), nullptr);

  scenes.removeScene("a");
  scenes.removeScene("a");  // already removed: no-op
  EXPECT_EQ(take(), (Log{"a.destroy", "a.freed"}));

  scenes.gotoScene("b");  // already current: ignored
  // An id that was never registered changes nothing.
  scenes.gotoScene("nowhere");
  EXPECT_EQ(take(), Log{});
  // Back to a while b, left without being discarded, is still built: b's next visit is fresh.
  scenes.gotoScene("a");
  run(1);
  scenes.gotoScene("b");
  EXPECT_EQ(take(),
            (Log{"a.build", "b.leave", "a.enter", "b.destroy", "b.freed", "b.build", "a.leave"}));
  // The fresh b and the a it is replacing; the old b's view is gone.
  EXPECT_EQ(scenes.layer()->size(), 2u);
}

TEST_F(SceneManagerTest, AnOverlayOpensOverTheCurrentViewAndClosesBackToIt) {
  scenes.gotoScene("a");
  run(1);
  take();
  scenes.showOverlay("post", {{"postId", "17"}}, false, SceneEffect::FromRight, 300);
  scenes.showOverlay("b");  // one at a time
  EXPECT_EQ(take(), (Log{"post.build postId=17", "a.overlayOpened"}));
  EXPECT_EQ(scenes.currentOverlay(), "post");
  EXPECT_EQ(scenes.currentScene(), "a");
  // The newest view is last in the layer. Holding a shared pointer keeps it alive after its scene
  // is freed, so isRemoved can still be asked at the end.
  auto overlayView = std::static_pointer_cast<engine::Group>(scenes.layer()->children().back());
  EXPECT_EQ(overlayView->x(), kWidth);
  run(150);
  EXPECT_NEAR(overlayView->x(), kWidth / 2, kWidth / 20);
  run(150);
  EXPECT_EQ(overlayView->x(), 0);
  EXPECT_EQ(take(), Log{"post.enter"});

  scenes.hideOverlay(SceneEffect::SlideRight, 300);
  EXPECT_EQ(take(), Log{"post.leave"});
  run(150);
  EXPECT_NEAR(overlayView->x(), kWidth / 2, kWidth / 20);
  run(150);
  // The view beneath hears of the closing before the overlay is destroyed, and only once the slide
  // has ended.
  EXPECT_EQ(take(), (Log{"a.overlayClosed", "post.destroy", "post.freed"}));
  EXPECT_EQ(scenes.currentOverlay(), "");
  EXPECT_TRUE(overlayView->isRemoved());
  EXPECT_EQ(scenes.previousScene(), "");  // overlays never count as scenes

  // Closed, another one can open.
  scenes.showOverlay("post");
  EXPECT_EQ(take(), (Log{"post.build", "a.overlayOpened"}));
}

TEST_F(SceneManagerTest, AChangeWhileAnOverlayShowsClosesItWithoutTellingTheLeftView) {
  scenes.gotoScene("a");
  run(1);
  scenes.showOverlay("post", {}, true, SceneEffect::FromRight, 300);
  run(300);
  take();
  scenes.gotoScene("b", SceneEffect::SlideRight, 500);
  // The overlay goes at once, without its slide, and before b is built. There is no
  // a.overlayClosed, since a is being left.
  EXPECT_EQ(take(), (Log{"post.leave", "post.destroy", "post.freed", "b.build", "a.leave"}));
  EXPECT_EQ(scenes.currentOverlay(), "");

  // Also while it is still sliding in (it never enters) or already closing (no second leave).
  run(500);
  scenes.showOverlay("post", {}, false, SceneEffect::FromRight, 300);
  // 100 of 300 ms, so the overlay is still on its way in when the change comes.
  run(100);
  take();
  scenes.gotoScene("c");
  EXPECT_EQ(take(), (Log{"post.leave", "post.destroy", "post.freed", "c.build", "b.leave"}));
  run(1);
  scenes.showOverlay("post");
  run(1);
  scenes.hideOverlay(SceneEffect::SlideRight, 300);
  // Drops the post.leave written by hideOverlay, so a second one would stand out below.
  take();
  scenes.gotoScene("a");  // a's first view, never discarded, goes before the fresh one
  run(400);
  // The closing overlay is cut short and freed first, then the old a, and only then is the new a
  // built.
  EXPECT_EQ(take(), (Log{"post.destroy", "post.freed", "a.destroy", "a.freed", "a.build", "c.leave",
                         "a.enter"}));
}

TEST_F(SceneManagerTest, AModalOverlayKeepsTouchesFromTheViewBeneath) {
  int heard = 0;
  hooks.on["a.build"] = [&] {
    auto page = display.newRect(view("a"), 0, 0, kWidth, 480);
    // Counts the event and reports it as handled.
    page->setTouchListener([&](const TouchEvent&) { return ++heard, true; });
  };
  // A press is two events, so a listener that is reached adds 2. It ends in Cancelled, not Ended.
  auto press = [&] {
    touches.touch(TouchEvent{0, TouchPhase::Began, 10, 10, 10, 10, clock.now(), nullptr});
    touches.touch(TouchEvent{0, TouchPhase::Cancelled, 10, 10, 10, 10, clock.now(), nullptr});
  };
  scenes.gotoScene("a");
  run(1);
  for (bool modal : {false, true}) {
    SCOPED_TRACE(modal ? "modal" : "not modal");
    heard = 0;
    scenes.showOverlay("post", {}, modal);
    run(1);
    press();
    // Not modal: 2 heard through the overlay, then 4 after it closes. Modal: 0, then 2, which
    // shows that closing gives the page its touches back.
    EXPECT_EQ(heard, modal ? 0 : 2);
    scenes.hideOverlay();
    run(1);
    press();
    EXPECT_EQ(heard, modal ? 2 : 4);
  }
}

}  // namespace
