// The buttons of the crop overlay, which lie on its dark background and dim mask.

#include <cairo.h>

#include <cmath>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Buttons.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

namespace sh = shapes;

// "roteren": the capsule of the labelled buttons with a turning arrow before the label.
void drawRotate(Sketch& s) {
  const double w = s.width(), h = s.height();
  const engine::Color fill = palette::blue;
  const double lip = 2;
  const double faceH = h - 2 - lip;
  s.roundedRect(1, 1 + lip, w - 2, faceH, faceH / 2, palette::darker(fill, 0.3));
  s.roundedRect(1, 1, w - 2, faceH, faceH / 2, fill);
  const double cy = 1 + faceH / 2;
  s.paint([cy](cairo_t* cr) {
    // Nearly a full turn, clockwise, with the arrow head at its end.
    const double cx = 21, r = 7;
    const double from = -M_PI / 2 + 0.55, to = from + 2 * M_PI - 1.1;
    cairo_arc(cr, cx, cy, r, from, to);
    sh::stroke(cr, palette::white, 2.6);
    const double tipX = cx + r * std::cos(to), tipY = cy + r * std::sin(to);
    const double dirX = -std::sin(to), dirY = std::cos(to);  // the way the arc runs
    for (double side : {-1.0, 1.0}) {
      const double angle = side * 0.75;
      const double bx = dirX * std::cos(angle) - dirY * std::sin(angle);
      const double by = dirX * std::sin(angle) + dirY * std::cos(angle);
      sh::line(cr, tipX + 0.5 * dirX, tipY + 0.5 * dirY, tipX - 4.5 * bx, tipY - 4.5 * by,
               palette::white, 2.6);
    }
  });
  LabelStyle style;
  style.size = faceH * 0.5;
  style.colour = palette::white;
  style.align = engine::TextAlign::Left;
  s.label("roteren", style, 35, 1, w - 35 - 10, faceH);
}

}  // namespace

void addPhotoChoicePictures(PictureRegistry& registry) {
  addLabelButton(registry, "images/buttons/gebruiken", 98, 34, "gebruiken",
                 {palette::magenta, palette::white});
  addLabelButton(registry, "images/buttons/annuleren", 97, 34, "annuleren",
                 {palette::white, palette::brown});
  registry.add({"images/button_roteren.png", 100, 37, drawRotate});
}

}  // namespace assets
