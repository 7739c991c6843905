// The reaction icons of the post cards, 28 x 28: a coloured disc with a white sign and a white
// edge, so that neighbours, which overlap by 3, stay apart.

#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

namespace sh = shapes;
using Sign = std::function<void(cairo_t*)>;

// Half the side of the 28 x 28 pictures registered below. The cup, the hand and the bubble use
// literal coordinates, so changing this alone would move the discs but not those signs.
constexpr double kC = 14;  // the centre

// Paints from back to front: shadow, white disc, coloured disc, sign. The white disc shows as a
// ring of 13.2 - 11.6 = 1.6 units. The shadow, 0.6 lower, ends at 14.6 + 13.4 = 28, just inside
// the picture's bottom edge.
void drawIcon(Sketch& s, const engine::Color& disc, const Sign& sign) {
  s.paint([disc, sign](cairo_t* cr) {
    sh::circle(cr, kC, kC + 0.6, 13.4);
    sh::fill(cr, palette::withAlpha(palette::shadow, 0.2));
    sh::circle(cr, kC, kC, 13.2);
    sh::fill(cr, palette::white);
    sh::circle(cr, kC, kC, 11.6);
    sh::fill(cr, disc);
    sign(cr);
  });
}

void like(cairo_t* cr) {
  sh::heartPath(cr, kC, 8.6, 11.5);
  sh::fill(cr, palette::white);
}

// Strength: a star.
void sterkte(cairo_t* cr) {
  sh::starPath(cr, kC, kC + 0.6, 7.4, 3.2);
  sh::fill(cr, palette::white);
}

// Comfort: a warm cup with its steam.
void troost(cairo_t* cr) {
  // The cup is centred on x 13, one unit left of the disc's centre, which leaves room for the
  // handle.
  cairo_move_to(cr, 8.5, 13);
  cairo_line_to(cr, 17.5, 13);
  cairo_curve_to(cr, 17.5, 18, 15.5, 20.5, 13, 20.5);
  cairo_curve_to(cr, 10.5, 20.5, 8.5, 18, 8.5, 13);
  cairo_close_path(cr);
  sh::fill(cr, palette::white);
  // cairo_arc draws a line from the current point if there is one; a new sub-path keeps the handle
  // a bare half ring, open towards the cup.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 18.2, 15.6, 2.2, -M_PI / 2, M_PI / 2);
  sh::stroke(cr, palette::white, 1.4);
  for (double x : {11.0, 14.6}) {
    cairo_move_to(cr, x, 11);
    cairo_curve_to(cr, x - 1.3, 9.6, x + 1.3, 8.6, x, 7);
    sh::stroke(cr, palette::white, 1.3);
  }
}

// A pat on the shoulder: an open hand.
void schouderklop(cairo_t* cr) {
  sh::roundedRectPath(cr, 9.5, 12.5, 9, 9, 3.2);
  sh::fill(cr, palette::white);
  const double fingers[][2] = {{10.8, 8.2}, {13.2, 7.0}, {15.6, 7.6}, {17.9, 9.4}};
  // The fingers run down to y 14, past the palm's top at 12.5, so no gap shows between them.
  for (const auto& f : fingers) sh::line(cr, f[0], f[1], f[0], 14, palette::white, 2.1);
  sh::line(cr, 8.6, 14.4, 10.2, 17.5, palette::white, 2.1);
}

// A pin.
void prikborden(cairo_t* cr) {
  sh::circle(cr, kC, 10.8, 4.2);
  sh::fill(cr, palette::white);
  cairo_move_to(cr, 10.4, 14.6);
  cairo_line_to(cr, 17.6, 14.6);
  sh::stroke(cr, palette::white, 2.2);
  sh::line(cr, kC, 15, kC, 21.5, palette::white, 1.5);
}

// A text reaction: a speech bubble with two lines of text.
void reacties(cairo_t* cr) {
  sh::roundedRectPath(cr, 7.5, 8, 13, 9.5, 3);
  sh::fill(cr, palette::white);
  // The tail starts at y 17, half a unit inside the bubble, whose bottom is at 17.5, so the two
  // white fills join.
  cairo_move_to(cr, 10, 17);
  cairo_line_to(cr, 9.2, 21);
  cairo_line_to(cr, 13.5, 17);
  cairo_close_path(cr);
  sh::fill(cr, palette::white);
  const engine::Color ink = palette::darker(palette::blue, 0.3);
  sh::line(cr, 10.2, 11.4, 17.8, 11.4, ink, 1.2);
  sh::line(cr, 10.2, 14.2, 15.6, 14.2, ink, 1.2);
}

}  // namespace

void addReactionPictures(PictureRegistry& registry) {
  struct Icon {
    const char* name;
    engine::Color disc;
    void (*sign)(cairo_t*);
  };
  const Icon icons[] = {
      {"icon_like", palette::magenta, like},
      {"icon_sterkte", palette::orange, sterkte},
      {"icon_troost", palette::blue, troost},
      {"icon_schouderklop", {160, 122, 196}, schouderklop},
      {"icon_prikborden", palette::darker(palette::magenta, 0.22), prikborden},
      {"icon_reacties", palette::darker(palette::blue, 0.3), reacties},
  };
  for (const Icon& icon : icons) {
    // Captures the icon by value, since the array is gone once this function returns.
    registry.add({std::string("images/icons/") + icon.name + ".png", 28, 28,
                  [icon](Sketch& s) { drawIcon(s, icon.disc, icon.sign); }});
  }
}

}  // namespace assets
