/*
 * Adds rounded boxes to a cairo path and sets colours as cairo's 0 to 1 fractions.
 */
#include "engine/render/CairoShapes.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace engine {

void roundedRectPath(cairo_t* cr, const Bounds& box, double radius) {
  const double x = box.xMin, y = box.yMin, w = box.width(), h = box.height();
  // Capped at half the shorter side so corners never overlap: a 100 by 20 box with radius 15 gets
  // 10.
  const double r = std::min(radius, std::min(w, h) / 2);
  if (r <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // Without a new sub-path, cairo would draw a line from the current point to the first arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void setSourceColor(cairo_t* cr, const Color& c, double alpha) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a * alpha);
}

}  // namespace engine
