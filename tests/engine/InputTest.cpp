#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "support/DisplayFixture.h"

namespace {

using engine::DisplayObject;
using engine::Group;
using engine::TapEvent;
using engine::TouchDispatcher;
using engine::TouchEvent;
using engine::TouchInterceptor;
using engine::TouchPhase;
using Log = std::vector<std::string>;

struct InputTest : enginetest::DisplayFixture {
  TouchDispatcher touches{display};
  Log log;
  std::map<int, engine::Point> starts;

  std::shared_ptr<engine::RectObject> rect(Group& parent, const std::string& name, double x,
                                           double y, double w, double h) {
    auto r = display.newRect(parent, x, y, w, h);
    r->setName(name);
    return r;
  }
  // Logs the target's name (so a wrong target shows) and returns `handled`.
  void onTouch(DisplayObject& o, bool handled) {
    o.setTouchListener([this, handled](const TouchEvent& e) {
      log.push_back(e.target->name());
      return handled;
    });
  }
  void onTap(DisplayObject& o, bool handled) {
    o.setTapListener([this, handled](const TapEvent& e) {
      log.push_back("tap " + e.target->name());
      return handled;
    });
  }
  bool send(TouchPhase phase, double x, double y, int id = 0) {
    if (phase == TouchPhase::Began) starts[id] = {x, y};
    auto s = starts[id];
    return touches.touch(TouchEvent{id, phase, x, y, s.x, s.y, clock.now(), nullptr});
  }
  bool tap(double x, double y) {
    bool a = send(TouchPhase::Began, x, y);
    bool b = send(TouchPhase::Ended, x, y);
    return a || b;
  }
};

// stage
// ├─ floor    rect (0,0) 300x300                              touch → true   (bottom)
// ├─ panel    group at (100,100)                              touch → false
// │  ├─ card     rect (0,0) 100x100                           touch → false
// │  ├─ hidden   rect (0,0) 50x50, invisible                  touch → true
// │  ├─ ghost    rect (50,0) 50x50, alpha 0                   touch → true
// │  ├─ faint    rect (0,50) 50x50, alpha 0.01                touch → false
// │  └─ zone     rect (50,50) 50x50, alpha 0, hit-testable    touch → true
// ├─ turned   rect 60x20, anchor centre at (250,50), rotated 90: x 240..260, y 20..80
// │                                                           touch → true
// ├─ window   group at (0,200), clip (0,0)-(50,50)
// │  └─ wide     rect (0,0) 200x50                            touch → true
// ├─ zoom     group at (200,200), scale 2
// │  └─ dot      rect (0,0) 10x10: content 200..220           touch → true
// ├─ muted    group at (0,250), alpha 0
// │  └─ muffled  rect (0,0) 50x50                             touch → true
// └─ sticker  rect (100,100) 20x20, no listener                               (top)
struct HitTree : InputTest {
  HitTree() {
    auto& stage = display.stage();
    onTouch(*rect(stage, "floor", 0, 0, 300, 300), true);
    auto panel = display.newGroup(stage);
    panel->setName("panel");
    panel->setPosition(100, 100);
    onTouch(*panel, false);
    onTouch(*rect(*panel, "card", 0, 0, 100, 100), false);
    auto hidden = rect(*panel, "hidden", 0, 0, 50, 50);
    hidden->setVisible(false);
    onTouch(*hidden, true);
    auto ghost = rect(*panel, "ghost", 50, 0, 50, 50);
    ghost->setAlpha(0);
    onTouch(*ghost, true);
    auto faint = rect(*panel, "faint", 0, 50, 50, 50);
    faint->setAlpha(0.01);
    onTouch(*faint, false);
    auto zone = rect(*panel, "zone", 50, 50, 50, 50);
    zone->setAlpha(0);
    zone->setHitTestable(true);
    onTouch(*zone, true);

    auto turned = rect(stage, "turned", 250, 50, 60, 20);
    turned->setAnchor(0.5, 0.5);
    turned->setRotation(90);
    onTouch(*turned, true);

    auto window = display.newGroup(stage);
    window->setPosition(0, 200);
    window->setClip(engine::Bounds{0, 0, 50, 50, false});
    onTouch(*rect(*window, "wide", 0, 0, 200, 50), true);

    auto zoom = display.newGroup(stage);
    zoom->setPosition(200, 200);
    zoom->setScale(2, 2);
    onTouch(*rect(*zoom, "dot", 0, 0, 10, 10), true);

    auto muted = display.newGroup(stage);
    muted->setPosition(0, 250);
    muted->setAlpha(0);
    onTouch(*rect(*muted, "muffled", 0, 0, 50, 50), true);

    rect(stage, "sticker", 100, 100, 20, 20);
  }
};

TEST_F(HitTree, TouchesReachTheHitLeavesTopDownEachFollowedByItsAncestorsOnce) {
  struct Case {
    double x, y;
    Log heard;
  } cases[] = {
      {10, 10, {"floor"}},
      // Under the listener-less sticker; card and panel pass it on to the floor.
      {110, 110, {"card", "panel", "floor"}},
      // ghost (alpha 0) and hidden (invisible) are not hit.
      {175, 125, {"card", "panel", "floor"}},
      {125, 125, {"card", "panel", "floor"}},
      // faint (alpha 0.01) is hit; panel hears it once, after faint and before card.
      {125, 175, {"faint", "panel", "card", "floor"}},
      // zone: alpha 0 but hit-testable.
      {175, 175, {"zone"}},
      // Rotation: the 60x20 bar stands upright.
      {250, 25, {"turned"}},
      {250, 75, {"turned"}},
      {275, 50, {"floor"}},
      // Clip: the wide rect is hit only inside its group's clip.
      {25, 225, {"wide"}},
      {75, 225, {"floor"}},
      // Scale: 10x10 drawn at twice the size.
      {215, 215, {"dot"}},
      {225, 205, {"floor"}},
      // A child of a transparent group is not hit.
      {25, 275, {"floor"}},
      {350, 350, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
    log.clear();
    bool taken = send(TouchPhase::Began, c.x, c.y);
    EXPECT_EQ(log, c.heard);
    EXPECT_EQ(taken, !c.heard.empty());
    send(TouchPhase::Cancelled, c.x, c.y);
  }
}

TEST_F(InputTest, ListenersMayRemoveObjectsWhileTheEventIsUnderWay) {
  auto floor = rect(display.stage(), "floor", 0, 0, 100, 100);
  onTouch(*floor, true);
  auto box = display.newGroup(display.stage());
  box->setName("box");
  onTouch(*box, true);  // never heard: its leaf takes it out of the tree
  auto leaf = rect(*box, "leaf", 0, 0, 50, 50);
  leaf->setTouchListener([&](const TouchEvent& e) {
    log.push_back(e.target->name());
    box->removeSelf();  // also drops this very listener
    return false;
  });
  EXPECT_TRUE(send(TouchPhase::Began, 10, 10));
  EXPECT_EQ(log, (Log{"leaf", "floor"}));
}

TEST_F(InputTest, TapsAreASeparateStreamWhoeverHandledTheTouch) {
  auto& stage = display.stage();
  auto floor = rect(stage, "floor", 0, 0, 300, 300);
  onTap(*floor, true);
  auto button = rect(stage, "button", 0, 0, 100, 100);
  onTouch(*button, true);  // takes the touch but has no tap listener
  auto label = rect(stage, "label", 0, 0, 40, 40);
  onTap(*label, false);  // hears the tap and passes it on

  EXPECT_TRUE(tap(20, 20));
  EXPECT_EQ(log, (Log{"button", "button", "tap label", "tap floor"}));
  log.clear();
  EXPECT_TRUE(tap(60, 60));
  EXPECT_EQ(log, (Log{"button", "button", "tap floor"}));
}

TEST_F(InputTest, ATapNeedsTheTouchToStayWithinTenUnitsOfItsStartInXAndY) {
  onTap(*rect(display.stage(), "floor", 0, 0, 300, 300), true);
  struct Case {
    const char* what;
    std::vector<engine::Point> moves;  // from the start at (100,100); the last is the end
    bool tap;
  } cases[] = {
      {"still", {{100, 100}}, true},
      {"ten right", {{110, 100}}, true},
      {"ten up and left", {{90, 90}}, true},
      {"ten in both", {{110, 110}}, true},
      {"just over ten", {{110.5, 100}}, false},
      {"eleven down", {{100, 111}}, false},
      {"strayed and came back", {{100, 130}, {100, 100}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    send(TouchPhase::Began, 100, 100);
    for (std::size_t i = 0; i + 1 < c.moves.size(); ++i)
      send(TouchPhase::Moved, c.moves[i].x, c.moves[i].y);
    send(TouchPhase::Ended, c.moves.back().x, c.moves.back().y);
    EXPECT_EQ(log, c.tap ? Log{"tap floor"} : Log{});
  }
  log.clear();
  send(TouchPhase::Began, 100, 100);
  send(TouchPhase::Cancelled, 100, 100);
  EXPECT_EQ(log, Log{});  // a cancelled touch is no tap
}

struct FocusTest : InputTest {
  std::shared_ptr<engine::RectObject> a = rect(display.stage(), "a", 0, 0, 50, 50);
  std::shared_ptr<engine::RectObject> b = rect(display.stage(), "b", 100, 0, 50, 50);
  FocusTest() {
    for (auto* o : {a.get(), b.get()}) {
      o->setTouchListener([this](const TouchEvent& e) {
        static const char* phases[] = {"began", "moved", "ended", "cancelled"};
        log.push_back(e.target->name() + " " + phases[static_cast<int>(e.phase)]);
        if (e.phase == TouchPhase::Began && e.target == a.get()) touches.setFocus(a.get(), e.id);
        return true;
      });
      onTap(*o, true);
    }
  }
};

TEST_F(FocusTest, FocusFollowsTheFingerUntilTheTouchEndsButNotTheTap) {
  send(TouchPhase::Began, 45, 10);
  send(TouchPhase::Moved, 120, 10);  // over b
  send(TouchPhase::Moved, 200, 10);  // over nothing
  EXPECT_EQ(touches.focus(0), a.get());
  send(TouchPhase::Ended, 120, 10);
  EXPECT_EQ(log, (Log{"a began", "a moved", "a moved", "a ended"}));
  EXPECT_EQ(touches.focus(0), nullptr);

  // Released: the next touch goes where the finger is; a tap follows the end point, not focus.
  log.clear();
  send(TouchPhase::Began, 45, 10);
  send(TouchPhase::Ended, 52, 10);  // 7 units: a tap, ending just outside a
  send(TouchPhase::Began, 45, 10);
  send(TouchPhase::Ended, 40, 10);
  EXPECT_EQ(log, (Log{"a began", "a ended", "a began", "a ended", "tap a"}));
}

TEST_F(FocusTest, FocusEndsWithItsObjectOrWhenReleased) {
  send(TouchPhase::Began, 10, 10);
  a->removeSelf();
  send(TouchPhase::Moved, 120, 10);
  EXPECT_EQ(touches.focus(0), nullptr);
  EXPECT_EQ(log, (Log{"a began", "b moved"}));
  send(TouchPhase::Ended, 120, 10);

  log.clear();
  touches.setFocus(b.get(), 0);  // a focus left from before never carries into a new touch
  auto c = rect(display.stage(), "c", 0, 100, 50, 50);
  onTouch(*c, true);
  send(TouchPhase::Began, 10, 110);
  touches.setFocus(b.get(), 0);
  send(TouchPhase::Moved, 10, 120);
  touches.setFocus(nullptr, 0);
  send(TouchPhase::Moved, 10, 130);
  EXPECT_EQ(log, (Log{"c", "b moved", "c"}));
}

TEST_F(FocusTest, WithMultitouchOffOnlyTheFirstTouchIsDelivered) {
  send(TouchPhase::Began, 10, 10, 0);
  EXPECT_FALSE(send(TouchPhase::Began, 110, 10, 1));
  send(TouchPhase::Moved, 120, 10, 1);
  send(TouchPhase::Ended, 10, 10, 0);
  send(TouchPhase::Moved, 125, 10, 1);  // its beginning was never delivered
  send(TouchPhase::Ended, 125, 10, 1);
  EXPECT_EQ(log, (Log{"a began", "a ended", "tap a"}));

  log.clear();
  send(TouchPhase::Began, 110, 10, 1);  // a new touch after the first ended
  send(TouchPhase::Ended, 110, 10, 1);
  EXPECT_EQ(log, (Log{"b began", "b ended", "tap b"}));

  log.clear();
  touches.setMultitouch(true);
  send(TouchPhase::Began, 10, 10, 0);
  send(TouchPhase::Began, 110, 10, 1);
  send(TouchPhase::Moved, 120, 10, 1);
  send(TouchPhase::Moved, 20, 10, 0);
  EXPECT_EQ(log, (Log{"a began", "b began", "b moved", "a moved"}));
}

struct RecordingInterceptor : TouchInterceptor {
  RecordingInterceptor(Log& l, std::string n, bool t) : log(l), name(std::move(n)), takes(t) {}
  bool interceptTouch(const TouchEvent&) override {
    log.push_back(name);
    return takes;
  }
  bool interceptTap(const TapEvent&) override {
    log.push_back("tap " + name);
    return takes;
  }
  Log& log;
  std::string name;
  bool takes;
};

TEST_F(InputTest, InterceptorsAreAskedTopmostFirstBeforeTheSceneGraph) {
  auto floor = rect(display.stage(), "floor", 0, 0, 100, 100);
  onTouch(*floor, true);
  onTap(*floor, true);
  RecordingInterceptor fields(log, "fields", false), alerts(log, "alerts", false),
      extra(log, "extra", false);
  touches.addInterceptor(&alerts, 2);
  touches.addInterceptor(&fields, 1);
  touches.addInterceptor(&extra, 1);  // same layer, added later: asked before fields
  EXPECT_TRUE(tap(10, 10));
  EXPECT_EQ(log, (Log{"alerts", "extra", "fields", "floor", "alerts", "extra", "fields", "floor",
                      "tap alerts", "tap extra", "tap fields", "tap floor"}));

  log.clear();
  alerts.takes = true;
  touches.removeInterceptor(&extra);
  EXPECT_TRUE(tap(10, 10));
  EXPECT_EQ(log, (Log{"alerts", "alerts", "tap alerts"}));
}

// stage
// ├─ below    rect (0,0) 200x200                 touch, tap → true
// ├─ sheet    group (modal)
// │  └─ card    rect (50,50) 50x50               touch, tap → false
// └─ menu     rect (150,0) 50x50                 touch, tap → true
TEST_F(InputTest, AModalGroupSwallowsWhatNothingInOrAboveItTakes) {
  auto& stage = display.stage();
  auto below = rect(stage, "below", 0, 0, 200, 200);
  auto sheet = display.newGroup(stage);
  auto card = rect(*sheet, "card", 50, 50, 50, 50);
  auto menu = rect(stage, "menu", 150, 0, 50, 50);
  for (auto& [o, handled] : {std::pair{below, true}, {card, false}, {menu, true}}) {
    onTouch(*o, handled);
    onTap(*o, handled);
  }
  touches.addModal(sheet);
  EXPECT_TRUE(tap(10, 10));
  EXPECT_TRUE(tap(60, 60));
  EXPECT_TRUE(tap(160, 10));
  EXPECT_EQ(log, (Log{"card", "card", "tap card", "menu", "menu", "tap menu"}));

  log.clear();
  sheet->setVisible(false);  // hidden, yet still modal
  EXPECT_TRUE(tap(60, 60));
  sheet->removeSelf();  // once out of the tree it rules nothing
  EXPECT_TRUE(tap(10, 10));
  EXPECT_EQ(log, (Log{"below", "below", "tap below"}));
}

}  // namespace
