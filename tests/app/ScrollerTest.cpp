// The touch scroller on the virtual clock: drag with the edge divisor, the tracker, the glide
// with its friction and floor, spring-backs with their times and the touch lock.
#include <gtest/gtest.h>

#include <cmath>

#include "app/navigation/Navigation.h"
#include "tests/app/FrameTestScreen.h"

namespace mivaratest {
namespace {

using engine::TouchPhase;

class ScrollerTest : public FrameFixture {
 protected:
  static constexpr double kFrame = 20;  // ms: 50 frames a second keep every number whole
  static constexpr double kFieldY = 300;

  void SetUp() override {
    FrameFixture::SetUp();
    harness.engine().loop().setFramesPerSecond(50);
    frames_ = harness.engine().loop().onFrame(
        [this](const engine::FrameEvent& e) { lastFrame_ = e.time; });
  }
  void TearDown() override { frames_.cancel(); }

  // A page of the given height with one field at page y 300, scrolled by these values.
  FrameTestScreen* openPage(double height, mivara::ScrollerParams scroller = {}) {
    auto params = tabbed();
    params.scroller = scroller;
    define("rol", params, [height](FrameTestScreen& s, int, double cursor) {
      mivara::FieldSpec f;
      f.kind = engine::FieldKind::Box;
      f.x = 25;
      f.y = kFieldY;
      f.width = 100;
      f.height = 30;
      f.alpha = 1;
      s.addField(f);
      return cursor + height;
    });
    FrameTestScreen* s = open("rol");
    alignToFrame();
    return s;
  }
  // Moves the clock to just after a frame, so that the next one comes a whole period later.
  void alignToFrame() {
    wait(kFrame);
    const double now = harness.clock().now();
    if (now > lastFrame_) wait(kFrame - (now - lastFrame_));
  }
  void touch(TouchPhase phase, double y, int id = 0) { harness.host().touch(phase, 160, y, id); }
  double pageY(FrameTestScreen* s) { return s->content().y(); }
  double fieldY(FrameTestScreen* s) { return s->fields().at(0).field->y(); }

  engine::Handle frames_;
  double lastFrame_ = 0;
};

TEST_F(ScrollerTest, AReleaseWithoutMovementStopsInTheFirstGlideFrameOnAWholeUnit) {
  FrameTestScreen* s = openPage(3000);
  s->content().setY(-100.5);
  touch(TouchPhase::Began, 300);
  wait(2 * kFrame);
  touch(TouchPhase::Ended, 300);
  EXPECT_EQ(s->scroller().velocity(), 0);
  wait(kFrame);
  EXPECT_EQ(pageY(s), -101);
  EXPECT_FALSE(s->scroller().isGliding());
  EXPECT_FALSE(s->scroller().isSpringingBack());
  EXPECT_TRUE(s->scroller().isAttached());
}

TEST_F(ScrollerTest, SpringsBackInto400msWithTheFieldsOn400Or380msAndTakesNoTouchMeanwhile) {
  struct Case {
    const char* what;
    double pageHeight;
    double startY;  // NaN: the bottom of the range
    double move;
    double target;  // NaN: the bottom of the range
    double fieldsMs;
  };
  const double bottom = NAN;
  const Case cases[] = {
      {"pulled down past the top", 3000, 0, 40, 0, 400},
      {"pushed up past the bottom", 3000, bottom, -40, bottom, 380},
      {"a tap on a page no taller than the screen", 300, 0, 0, 0, 380},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameTestScreen* s = openPage(c.pageHeight);
    const double range = s->scroller().rangeBottom();
    const double target = std::isnan(c.target) ? range : c.target;
    s->content().setY(std::isnan(c.startY) ? range : c.startY);
    touch(TouchPhase::Began, 150);
    wait(kFrame);
    touch(TouchPhase::Moved, 150 + c.move);
    touch(TouchPhase::Ended, 150 + c.move);
    wait(kFrame);  // the first glide frame finds the page out of its range
    ASSERT_TRUE(s->scroller().isSpringingBack());
    EXPECT_FALSE(s->scroller().isAttached());

    wait(200);
    touch(TouchPhase::Began, 150);
    EXPECT_FALSE(s->scroller().isDragging());  // locked
    touch(TouchPhase::Ended, 150);
    wait(c.fieldsMs - 200);
    EXPECT_EQ(fieldY(s), kFieldY + target);
    wait(400 - c.fieldsMs);
    EXPECT_EQ(pageY(s), target);
    EXPECT_TRUE(s->scroller().isAttached());
    open("profiel");
  }
}

TEST_F(ScrollerTest, TheFieldsOfAPagePushedPastItsBottomArriveBeforeThePage) {
  FrameTestScreen* s = openPage(3000);
  const double range = s->scroller().rangeBottom();
  s->content().setY(range);
  touch(TouchPhase::Began, 300);
  wait(kFrame);
  touch(TouchPhase::Moved, 260);
  touch(TouchPhase::Ended, 260);
  wait(kFrame + 380);
  EXPECT_EQ(fieldY(s), kFieldY + range);
  EXPECT_LT(pageY(s), range);
}

TEST_F(ScrollerTest, BeyondAnEndThePageMovesOneDthOfTheFinger) {
  struct Case {
    double divisor;
    double expected;
  };
  // The first move starts inside the range and moves the page the whole 10; the next 40 lie
  // beyond the top.
  for (const Case c : {Case{2, 30}, Case{10, 14}}) {
    mivara::ScrollerParams params;
    params.edgeDivisor = c.divisor;
    FrameTestScreen* s = openPage(3000, params);
    touch(TouchPhase::Began, 300);
    touch(TouchPhase::Moved, 310);
    EXPECT_EQ(pageY(s), 10);
    EXPECT_EQ(fieldY(s), kFieldY + 10);  // fields follow the drag
    touch(TouchPhase::Moved, 350);
    EXPECT_EQ(pageY(s), c.expected) << "D " << c.divisor;
    touch(TouchPhase::Ended, 350);
    open("profiel");
  }
}

// With F 0.8, one unit per ms at release and the first glide frame 16 ms later, the page
// moves 0.8 x 16 = 12.8 units, rounded down: 12 down, or 13 up.
TEST_F(ScrollerTest, TheFirstGlideFrameMovesByVelocityTimesFrictionTimesTimeRoundedDown) {
  for (const double direction : {1.0, -1.0}) {
    FrameTestScreen* s = openPage(3000);
    s->content().setY(-200);
    touch(TouchPhase::Began, 300);
    wait(kFrame);
    touch(TouchPhase::Moved, 300 + direction * kFrame);
    wait(kFrame);
    EXPECT_NEAR(s->scroller().velocity(), direction, 1e-9);
    const double resting = pageY(s);
    wait(kFrame - 16);
    touch(TouchPhase::Ended, 300 + direction * kFrame);
    wait(16);
    EXPECT_EQ(pageY(s) - resting, direction > 0 ? 12 : -13);
    EXPECT_NEAR(s->scroller().velocity(), 0.8 * direction, 1e-9);
    open("profiel");
  }
}

TEST_F(ScrollerTest, ATouchDuringAGlideStopsThePageWhereItIs) {
  FrameTestScreen* s = openPage(3000);
  s->content().setY(-1000);
  touch(TouchPhase::Began, 300);
  wait(kFrame);
  touch(TouchPhase::Moved, 200);
  wait(kFrame);
  touch(TouchPhase::Ended, 200);
  wait(2 * kFrame);
  ASSERT_TRUE(s->scroller().isGliding());
  touch(TouchPhase::Began, 300);
  EXPECT_FALSE(s->scroller().isGliding());
  const double stopped = pageY(s);
  wait(5 * kFrame);
  EXPECT_EQ(pageY(s), stopped);
}

TEST_F(ScrollerTest, TheTrackerStartsFromTheTouchAndFollowsOnlyTheFingerThatBeganTheDrag) {
  harness.engine().input().setMultitouch(true);
  FrameTestScreen* s = openPage(3000);
  s->content().setY(-200);
  wait(kFrame / 2);
  touch(TouchPhase::Began, 300);
  wait(kFrame / 4);
  touch(TouchPhase::Moved, 310);
  touch(TouchPhase::Began, 100, 1);  // a second finger
  touch(TouchPhase::Moved, 400, 1);
  EXPECT_EQ(pageY(s), -190);
  wait(kFrame / 4);
  // 10 units since the touch began, 10 ms ago.
  EXPECT_NEAR(s->scroller().velocity(), 1, 1e-9);
  touch(TouchPhase::Ended, 400, 1);
  EXPECT_TRUE(s->scroller().isDragging());
}

TEST_F(ScrollerTest, TheRangeComesFromTheBoundingBoxOrFromTheDragSurfaceAlone) {
  for (bool fromSurface : {false, true}) {
    auto params = tabbed();
    params.rangeFromDragSurface = fromSurface;
    // A picture that reaches 500 units below the page's end.
    define("rol", params, [](FrameTestScreen& s, int, double cursor) {
      s.content().placeImage("images/tab_header.png", 5, cursor, 300, 1000);
      return cursor + 500;
    });
    FrameTestScreen* s = open("rol");
    ASSERT_TRUE(s);
    // The page starts at the content top 90 under the tabs and ends at 590; the drag surface is
    // as high as that end and starts 200 units above the origin, the picture ends at 1090. On a
    // screen 570 high the range ends 20 units up for the surface alone, and 570 - (200 + 1090)
    // for everything on the page.
    EXPECT_EQ(s->scroller().rangeBottom(), fromSurface ? -20 : -720);
    open("profiel");
  }
}

TEST_F(ScrollerTest, AMenuClosingTouchClosesTheMenuAndDragsThePage) {
  mivara::ScrollerParams params;
  params.menuClosingTouch = true;
  FrameTestScreen* s = openPage(3000, params);
  app().navigation().showMenu();
  wait(200);
  ASSERT_TRUE(app().navigation().menuFlag());
  harness.host().touch(TouchPhase::Began, 300, 300);
  EXPECT_FALSE(app().navigation().menuFlag());
  harness.host().touch(TouchPhase::Moved, 300, 280);
  EXPECT_EQ(pageY(s), -20);
  harness.host().touch(TouchPhase::Ended, 300, 280);
}

}  // namespace
}  // namespace mivaratest
