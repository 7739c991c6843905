/*
 * Builds cairo paths in the caller's units and paints them with engine colours. The path functions
 * only lay down an outline; fill and stroke then use it up, while fillPreserve leaves it so that a
 * stroke can follow. No function here saves or restores the context, so a source, line width, cap
 * or join set by one call stays in force afterwards.
 */
#include "assets/generator/Shapes.h"

#include "engine/render/CairoShapes.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace assets::shapes {

void setColour(cairo_t* cr, const engine::Color& c) {
  engine::setSourceColor(cr, c);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  engine::roundedRectPath(cr, engine::boxOf(x, y, w, h), radius);
}

void heartPath(cairo_t* cr, double cx, double top, double size) {
  // Two full lobes meeting in a notch, tapering to a soft point; 1.1 times as wide as high.
  const double w = size * 1.1, h = size;
  const double x = cx - w / 2;
  // Maps a unit square onto the heart's box: with cx = 50 and size = 20, w is 22 and x is 39, so
  // at(0.5, 0.22) gives (50, top + 4.4).
  auto at = [&](double u, double v) { return std::pair{x + u * w, top + v * h}; };
  auto curve = [&](double u1, double v1, double u2, double v2, double u3, double v3) {
    auto [x1, y1] = at(u1, v1);
    auto [x2, y2] = at(u2, v2);
    auto [x3, y3] = at(u3, v3);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
  };
  cairo_new_sub_path(cr);
  auto [sx, sy] = at(0.5, 0.22);
  cairo_move_to(cr, sx, sy);
  // Three curves run from the notch over the left lobe to the point; the other three mirror them
  // (u becomes 1 - u) back up, so a change to one half needs its twin.
  curve(0.5, 0.08, 0.38, 0, 0.26, 0);
  curve(0.11, 0, 0, 0.12, 0, 0.3);
  curve(0, 0.56, 0.3, 0.76, 0.5, 1);
  curve(0.7, 0.76, 1, 0.56, 1, 0.3);
  curve(1, 0.12, 0.89, 0, 0.74, 0);
  curve(0.62, 0, 0.5, 0.08, 0.5, 0.22);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Steps of 36 degrees from straight up, as y grows downwards: i = 0 is the top tip, i = 1 an
    // inner corner.
    double angle = -M_PI / 2 + i * M_PI / 5;
    double r = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
  }
  cairo_close_path(cr);
}

void fill(cairo_t* cr, const engine::Color& c) {
  setColour(cr, c);
  cairo_fill(cr);
}

void fillPreserve(cairo_t* cr, const engine::Color& c) {
  setColour(cr, c);
  cairo_fill_preserve(cr);
}

void stroke(cairo_t* cr, const engine::Color& c, double width) {
  setColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void line(cairo_t* cr, double x1, double y1, double x2, double y2, const engine::Color& c,
          double width) {
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  stroke(cr, c, width);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
  // Without this, cairo would join the current point to the arc's start with a line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void fillRect(cairo_t* cr, double x, double y, double w, double h, const engine::Color& c) {
  cairo_rectangle(cr, x, y, w, h);
  fill(cr, c);
}

namespace {

// Takes over the caller's reference to the pattern and drops it at the end; the context holds its
// own while the pattern is its source. Colour channels run 0..255 and are scaled to cairo's 0..1,
// but alpha already is in that range.
void gradientFill(cairo_t* cr, cairo_pattern_t* pattern, double x, double y, double w, double h,
                  const std::vector<GradientStop>& stops) {
  for (const auto& stop : stops)
    cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.colour.r / 255.0,
                                      stop.colour.g / 255.0, stop.colour.b / 255.0, stop.colour.a);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

}  // namespace

void verticalGradient(cairo_t* cr, double x, double y, double w, double h,
                      const std::vector<GradientStop>& stops) {
  gradientFill(cr, cairo_pattern_create_linear(0, y, 0, y + h), x, y, w, h, stops);
}

void horizontalGradient(cairo_t* cr, double x, double y, double w, double h,
                        const std::vector<GradientStop>& stops) {
  gradientFill(cr, cairo_pattern_create_linear(x, 0, x + w, 0), x, y, w, h, stops);
}

}  // namespace assets::shapes
