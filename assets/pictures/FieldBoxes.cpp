/*
 * Queues the backgrounds that lie under native fields, through the sketch's paint and label calls;
 * both functions keep their coordinates in the picture's own units.
 */
#include "assets/pictures/FieldBoxes.h"

#include <cairo.h>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"

namespace assets {

void drawFieldBox(Sketch& s, double x, double y, double w, double h, const std::string& label,
                  double labelX) {
  s.paint([x, y, w, h](cairo_t* cr) {
    // Half a unit outside the field, so the one-unit edge runs from x - 1 to x and stays clear of
    // it.
    shapes::roundedRectPath(cr, x - 0.5, y - 0.5, w + 1, h + 1, 4);
    shapes::fillPreserve(cr, {246, 250, 253});
    shapes::stroke(cr, {170, 196, 214}, 1);
  });
  LabelStyle style;
  style.font = "FSMe-Bold";
  style.size = 12;
  style.minSize = 10;
  style.colour = palette::brown;
  style.align = engine::TextAlign::Left;
  s.label(label, style, labelX, y, x - labelX - 6, 20);
}

void drawTextArea(Sketch& s, double radius) {
  s.paint([w = s.width(), h = s.height(), radius](cairo_t* cr) {
    shapes::roundedRectPath(cr, 1, 1.5, w - 2, h - 2, radius);
    shapes::fill(cr, palette::withAlpha(palette::shadow, 0.12));
    // The white ends at h - 1.5 and the shadow at h - 0.5, which leaves a thin strip of shadow
    // below.
    shapes::roundedRectPath(cr, 1, 1, w - 2, h - 2.5, radius);
    shapes::fillPreserve(cr, palette::white);
    shapes::stroke(cr, palette::lighter(palette::brown, 0.55), 1);
  });
}

}  // namespace assets
