/*
 * Declares a polyline whose size and box come from its points rather than from stored dimensions.
 */
#pragma once

#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

// A polyline through points given relative to the object's position.
class LineObject : public DisplayObject {
 public:
  LineObject(Display& display, std::vector<Point> points);

  const std::vector<Point>& points() const { return points_; }
  void append(Point p);
  const Color& color() const { return color_; }
  double strokeWidth() const { return width_; }
  void setStroke(const Color& c, double width);

  double width() const override { return pointBounds().width(); }
  double height() const override { return pointBounds().height(); }
  // Points may lie on either side of the origin: (0, 0) and (-20, 10) span x from -20 to 0. The
  // anchor is not applied.
  Bounds localBounds() const override { return pointBounds(); }

 private:
  Bounds pointBounds() const;
  std::vector<Point> points_;
  Color color_{0, 0, 0, 1};
  double width_ = 1;
};

}  // namespace engine
