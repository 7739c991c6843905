#include "engine/backends/sdl/PinchEmulation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::PinchEmulation;
using engine::Point;

double distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

struct PinchCase {
  Point press, mouse, second;
};

TEST(PinchEmulationTest, SecondFingerMirrorsTheMouseAboutThePress) {
  const PinchCase cases[] = {
      {{100, 100}, {100, 100}, {40, 100}},  // at the press: 60 to the left
      {{100, 100}, {130, 100}, {10, 100}},  // right, so the second finger goes left
      {{100, 100}, {100, 80}, {40, 120}},   // up, so it goes down
      {{100, 100}, {85, 110}, {55, 90}},    // both axes at once
      {{0, 0}, {-5, -5}, {-55, 5}},         // outside the window is passed on as is
  };
  for (const auto& c : cases) {
    const Point got = PinchEmulation(c.press).secondFinger(c.mouse);
    EXPECT_DOUBLE_EQ(got.x, c.second.x) << c.mouse.x << "," << c.mouse.y;
    EXPECT_DOUBLE_EQ(got.y, c.second.y) << c.mouse.x << "," << c.mouse.y;
  }
}

TEST(PinchEmulationTest, FingersSpreadWhenDraggingAwayAndCloseWhenComingBack) {
  const PinchEmulation pinch({200, 150});
  const Point away[] = {{200, 150}, {220, 150}, {250, 150}, {300, 150}};
  double last = 0;
  for (const auto& mouse : away) {
    const double d = distance(mouse, pinch.secondFinger(mouse));
    EXPECT_GT(d, last) << mouse.x;
    last = d;
  }
  // Straight away from the press, each pixel of the mouse adds two between the fingers.
  EXPECT_DOUBLE_EQ(last, 60 + 2 * 100);
  // Dragging back to the press brings them back to where they started.
  EXPECT_DOUBLE_EQ(distance({200, 150}, pinch.secondFinger({200, 150})), 60);
  // Dragging up or down also spreads them.
  EXPECT_GT(distance({200, 100}, pinch.secondFinger({200, 100})), 60);
  EXPECT_GT(distance({200, 200}, pinch.secondFinger({200, 200})), 60);
}

}  // namespace
