// The bulletin board's own pictures: the bar under the header that leads to the mood wall,
// and the delete button on each post card.

#include <cairo.h>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

namespace sh = shapes;

// The header's image covers the bar's top 6 units; the rest is a blue band with its label and
// an arrow that points on, and a soft shadow below it on the page.
void drawBarToWall(Sketch& s) {
  const double w = s.width();
  s.paint([w](cairo_t* cr) {
    sh::verticalGradient(cr, 0, 40, w, 5,
                         {{0, palette::withAlpha(palette::shadow, 0.22)},
                          {1, palette::withAlpha(palette::shadow, 0)}});
    sh::verticalGradient(cr, 0, 0, w, 40,
                         {{0, palette::lighter(palette::blue, 0.12)}, {1, palette::blue}});
    sh::fillRect(cr, 0, 39, w, 1, palette::darker(palette::blue, 0.15));
    // The arrow, right of the label.
    cairo_move_to(cr, w - 26, 17);
    cairo_line_to(cr, w - 20, 23);
    cairo_line_to(cr, w - 26, 29);
    sh::stroke(cr, palette::white, 2.4);
  });
  LabelStyle style;
  style.size = 14;
  style.colour = palette::white;
  style.align = engine::TextAlign::Right;
  s.label("Naar de moodwall", style, 20, 6, w - 54, 34);
}

// A small white disc with a waste bin, one shade darker while pressed.
void drawDeleteButton(Sketch& s, bool pressed) {
  s.paint([pressed](cairo_t* cr) {
    const double c = 12.5;
    sh::circle(cr, c, c + 0.6, 11.8);
    sh::fill(cr, palette::withAlpha(palette::shadow, 0.22));
    sh::circle(cr, c, c, 11.5);
    sh::fillPreserve(cr, pressed ? palette::darker(palette::white) : palette::white);
    sh::stroke(cr, palette::lighter(palette::brown, 0.5), 1);
    const engine::Color ink = pressed ? palette::darker(palette::magenta) : palette::magenta;
    // The lid with its handle, and the bin with two grooves.
    sh::line(cr, 7.5, 8.5, 17.5, 8.5, ink, 1.6);
    sh::line(cr, 10.8, 7, 14.2, 7, ink, 1.4);
    cairo_move_to(cr, 8.8, 10.3);
    cairo_line_to(cr, 9.8, 18.2);
    cairo_line_to(cr, 15.2, 18.2);
    cairo_line_to(cr, 16.2, 10.3);
    sh::stroke(cr, ink, 1.5);
    sh::line(cr, 11.4, 12, 11.7, 16.2, ink, 1);
    sh::line(cr, 13.6, 12, 13.3, 16.2, ink, 1);
  });
}

}  // namespace

void addPrikbordPictures(PictureRegistry& registry) {
  registry.add({"images/button_naarmoodwall.png", 320, 45, drawBarToWall});
  registry.add(
      {"images/buttons/deletepost-1.png", 25, 25, [](Sketch& s) { drawDeleteButton(s, false); }});
  registry.add(
      {"images/buttons/deletepost-2.png", 25, 25, [](Sketch& s) { drawDeleteButton(s, true); }});
}

}  // namespace assets
