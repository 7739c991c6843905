// The friends screen's pictures: the two blocks over its pages (the search block draws the box
// the search field lies in), the rows with their add and remove buttons and the round frame
// over a thumbnail, the nothing-found note and the search button.

#include <cairo.h>

#include <string>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Buttons.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

namespace sh = shapes;

// A rounded box with the rim of the panels beneath it.
void rimmedBox(cairo_t* cr, double x, double y, double w, double h, double radius,
               const engine::Color& fill) {
  sh::roundedRectPath(cr, x, y, w, h, radius);
  sh::fillPreserve(cr, fill);
  sh::stroke(cr, palette::panelEdge, 1);
}

// A soft white block with its heading.
void drawBlock(Sketch& s, const std::string& heading) {
  const double w = s.width(), h = s.height();
  s.paint([w, h](cairo_t* cr) { rimmedBox(cr, 0.5, 0.5, w - 1, h - 1, 3, palette::panelTop); });
  s.text(heading, "FSMe-Bold", 14, palette::brown, 14, 11);
}

// The heading, and the white box under the search field (which lies at 20,45 of this block,
// 155 wide) beside the search button (at 183,41).
void drawSearchBlock(Sketch& s) {
  drawBlock(s, "Zoek iemand op naam");
  s.paint([](cairo_t* cr) { rimmedBox(cr, 14.5, 39.5, 163, 33, 4, palette::white); });
}

// A rimmed row with a quiet round place where the thumbnail comes.
void drawFriendRow(Sketch& s) {
  const double w = s.width(), h = s.height();
  s.paint([w, h](cairo_t* cr) {
    rimmedBox(cr, 0.5, 3.5, w - 1, h - 7, 4, palette::panelTop);
    sh::circle(cr, 39, 35, 22);
    sh::fill(cr, palette::lighter(palette::blue, 0.6));
  });
}

void drawRoundButton(Sketch& s, const engine::Color& fill, bool plus) {
  s.paint([fill, plus](cairo_t* cr) {
    sh::circle(cr, 16, 16, 15);
    sh::fill(cr, fill);
    sh::line(cr, 9, 16, 23, 16, palette::white, 3);
    if (plus) sh::line(cr, 16, 9, 16, 23, palette::white, 3);
  });
}

// White round the corners of the square thumbnail beneath, with a thin rim: the photo shows in
// a circle.
void drawThumbnailMask(Sketch& s) {
  s.paint([](cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, 50, 50);
    cairo_arc(cr, 24, 25, 22.5, 0, 2 * 3.14159265358979);
    sh::fill(cr, palette::panelTop);
    sh::circle(cr, 24, 25, 22.5);
    sh::stroke(cr, palette::panelEdge, 1);
  });
}

void drawNothingFound(Sketch& s) {
  s.text("Niemand gevonden.", "FSMe-Bold", 14, palette::brown, 8, 10);
  s.text("Probeer een ander stukje van de naam.", "FS Me", 13, palette::brown, 8, 32, 233);
}

}  // namespace

void addFriendsPictures(PictureRegistry& registry) {
  registry.add({"images/vrienden_blok_1.png", 283, 40,
                [](Sketch& s) { drawBlock(s, "Mensen die je volgt"); }});
  registry.add({"images/vrienden_blok_2.png", 283, 90, drawSearchBlock});
  registry.add({"images/background_friend.png", 261, 70, drawFriendRow});
  registry.add({"images/button_vriend_verwijderen.png", 32, 32,
                [](Sketch& s) { drawRoundButton(s, palette::magenta, false); }});
  registry.add({"images/button_vriendtoevoegen.png", 32, 32,
                [](Sketch& s) { drawRoundButton(s, palette::blue, true); }});
  registry.add({"images/masker_friends.png", 50, 50, drawThumbnailMask});
  registry.add({"images/vrienden_niksgevonden.png", 249, 68, drawNothingFound});
  addLabelButton(registry, "images/buttons/zoeken", 81, 34, "zoeken",
                 {palette::magenta, palette::white});
}

}  // namespace assets
