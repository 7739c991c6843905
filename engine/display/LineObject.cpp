/*
 * Stores a polyline's points and stroke, and measures its box from the points on request, leaving
 * the stroke width out of it.
 */
#include "engine/display/LineObject.h"

namespace engine {

LineObject::LineObject(Display& display, std::vector<Point> points)
    : DisplayObject(display, ObjectKind::Line), points_(std::move(points)) {}

void LineObject::append(Point p) {
  points_.push_back(p);
  changed();
}

void LineObject::setStroke(const Color& c, double width) {
  color_ = c;
  width_ = width;
  changed();
}

Bounds LineObject::pointBounds() const {
  Bounds b;
  for (const auto& p : points_) b.add(p);
  return b;
}

}  // namespace engine
