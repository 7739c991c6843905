// The side menu's rows: the plain row, the lit row of the screen shown, and the shade along the
// column's right edge where the slid-away screen lies.

#include <cairo.h>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

namespace sh = shapes;

// A light panel; its label is drawn brown with a white copy two units below, so the row has a
// white highlight on top and an engraved line at its foot, where the next row begins.
void drawRow(Sketch& s) {
  const double w = s.width(), h = s.height();
  s.paint([w, h](cairo_t* cr) {
    sh::verticalGradient(cr, 0, 0, w, h, {{0, palette::panelTop}, {1, palette::panelBottom}});
    sh::fillRect(cr, 0, 0, w, 1, palette::white);
    sh::fillRect(cr, 0, h - 1, w, 1, palette::panelEdge);
  });
}

// The lit row: a deeper blue, so its white label stands out and the brown copy under it reads
// as a soft shadow; a magenta mark at the left edge says "you are here".
void drawLitRow(Sketch& s) {
  const double w = s.width(), h = s.height();
  const engine::Color top = palette::darker(palette::blue, 0.06);
  const engine::Color bottom = palette::darker(palette::blue, 0.18);
  s.paint([w, h, top, bottom](cairo_t* cr) {
    sh::verticalGradient(cr, 0, 0, w, h, {{0, top}, {1, bottom}});
    sh::fillRect(cr, 0, 0, w, 1, palette::lighter(palette::blue, 0.2));
    sh::fillRect(cr, 0, h - 1, w, 1, palette::darker(palette::blue, 0.3));
    sh::roundedRectPath(cr, -3, 8, 8, h - 16, 3);
    sh::fill(cr, palette::magenta);
  });
}

// Darkens towards the right edge, as if the screen beside the column cast its shadow on it.
void drawShade(Sketch& s) {
  const double w = s.width(), h = s.height();
  s.paint([w, h](cairo_t* cr) {
    sh::horizontalGradient(
        cr, 0, 0, w, h,
        {{0, palette::withAlpha(palette::black, 0)}, {1, palette::withAlpha(palette::black, 0.3)}});
  });
}

}  // namespace

void addMenuPictures(PictureRegistry& registry) {
  registry.add({"images/background_menu.png", 280, 44, drawRow});
  registry.add({"images/background_menu_on.png", 280, 44, drawLitRow});
  // Stretched to the screen's height; it only changes from left to right.
  registry.add({"images/menu_shade.png", 7, 480, drawShade});
}

}  // namespace assets
