// The mood wall's list of new reactions: the panel that drops from under the header, and the
// mask that rounds off the corners of the list of rows lying on it.

#include <cairo.h>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

namespace sh = shapes;

constexpr double kCorner = 6;

void drawListBackground(Sketch& s) {
  const double w = s.width(), h = s.height();
  s.paint([w, h](cairo_t* cr) {
    // A soft shadow under the panel, then the panel with its rim.
    sh::roundedRectPath(cr, 2, 3, w - 3, h - 3, kCorner + 1);
    sh::fill(cr, palette::withAlpha(palette::shadow, 0.18));
    sh::roundedRectPath(cr, 0.5, 0.5, w - 3, h - 4, kCorner);
    sh::fillPreserve(cr, palette::white);
    sh::stroke(cr, palette::panelEdge, 1);
  });
}

// White everywhere outside a rounded rectangle the size of the list, so its corners match the
// panel's.
void drawListMask(Sketch& s) {
  const double w = s.width(), h = s.height();
  s.paint([w, h](cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, w, h);
    sh::roundedRectPath(cr, 0, 0, w, h, kCorner);
    sh::fill(cr, palette::white);
  });
}

}  // namespace

void addNotificationPictures(PictureRegistry& registry) {
  registry.add({"images/background_lijst.png", 271, 225, drawListBackground});
  registry.add({"images/masker_lijst.png", 260, 200, drawListMask});
}

}  // namespace assets
