#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/CairoTypes.h"

// Cairo helpers for the shapes the display objects cannot express. Paths are in content units.
namespace assets::shapes {

struct GradientStop {
  double offset;  // 0..1 along the gradient
  engine::Color colour;
};

void setColour(cairo_t* cr, const engine::Color& c);
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
// A heart centred on cx, from its lobes' tops at top to its point at top + size.
void heartPath(cairo_t* cr, double cx, double top, double size);
// A five-pointed star around (cx, cy).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner);

// Fill or stroke (round caps and joins) the current path, which is then cleared.
void fill(cairo_t* cr, const engine::Color& c);
void fillPreserve(cairo_t* cr, const engine::Color& c);
void stroke(cairo_t* cr, const engine::Color& c, double width);
void line(cairo_t* cr, double x1, double y1, double x2, double y2, const engine::Color& c,
          double width);
void circle(cairo_t* cr, double cx, double cy, double r);
void fillRect(cairo_t* cr, double x, double y, double w, double h, const engine::Color& c);

// Fills a rectangle with a top-to-bottom (or left-to-right) gradient.
void verticalGradient(cairo_t* cr, double x, double y, double w, double h,
                      const std::vector<GradientStop>& stops);
void horizontalGradient(cairo_t* cr, double x, double y, double w, double h,
                        const std::vector<GradientStop>& stops);

}  // namespace assets::shapes
