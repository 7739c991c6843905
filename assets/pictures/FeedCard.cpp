/*
 * Paints the shared card on the caller's cairo context: body lays down shadow and white, and clear
 * cuts windows through what is already there, so it must follow the fills it opens.
 */
#include "assets/pictures/FeedCard.h"

#include <cairo.h>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"

namespace assets::feedcard {

namespace sh = shapes;

void body(cairo_t* cr) {
  sh::roundedRectPath(cr, 4, 3, kWidth - 6, kHeight - 5, 13);
  sh::fill(cr, palette::withAlpha(palette::shadow, 0.10));
  sh::roundedRectPath(cr, 3, 1, kWidth - 6, kHeight - 6, 13);
  sh::fill(cr, palette::withAlpha(palette::shadow, 0.08));
  sh::roundedRectPath(cr, 3, 0, kWidth - 6, kHeight - 8, 12);
  sh::fill(cr, palette::white);
}

void clear(cairo_t* cr, double x, double y, double w, double h, double radius) {
  cairo_save(cr);
  // CLEAR empties covered pixels whatever the source colour; the restore brings back the caller's
  // operator.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  sh::roundedRectPath(cr, x, y, w, h, radius);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assets::feedcard
