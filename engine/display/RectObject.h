/*
 * Declares a box with stored size, optional fill and optional stroke, whose kind is fixed at
 * construction by the sign of the radius.
 */
#pragma once

#include <optional>

#include "engine/display/DisplayObject.h"

namespace engine {

// A rectangle, or a rounded one when made with a corner radius; fill and/or stroke.
class RectObject : public DisplayObject {
 public:
  RectObject(Display& display, double w, double h, double radius = -1);

  double width() const override { return w_; }
  double height() const override { return h_; }
  void setSize(double w, double h);
  double radius() const { return radius_ < 0 ? 0 : radius_; }

  const std::optional<Color>& fill() const { return fill_; }
  void setFill(const Color& c);
  void clearFill();
  const std::optional<Color>& stroke() const { return stroke_; }
  double strokeWidth() const { return strokeWidth_; }
  void setStroke(const Color& c, double width);

 protected:
  void setSizeProperty(Property p, double v) override;

 private:
  double w_, h_;
  // Negative marks a plain rectangle, for which radius() reports 0; a radius of 0 still makes the
  // rounded kind.
  double radius_;
  // Filled white until setFill() or clearFill() is called.
  std::optional<Color> fill_ = Color{255, 255, 255, 1};
  std::optional<Color> stroke_;
  double strokeWidth_ = 0;
};

}  // namespace engine
