// The mood wall's own pictures: the new-post label and the notification icon in its header,
// the ten badges of the reaction count, and the footer that invites a signed-out visitor to
// sign in.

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

// The entry to the composer, over the header's two right-hand compartments: the header's
// divider at x 205 falls at 85 of this label, so a pencil with "Schrijf iets" stands left of
// it and a camera with "Foto delen" right of it.
void drawNewPostLabel(Sketch& s) {
  s.paint([](cairo_t* cr) {
    cairo_move_to(cr, 1, 15);
    cairo_line_to(cr, 2, 11.5);
    cairo_line_to(cr, 10.5, 3);
    cairo_line_to(cr, 13, 5.5);
    cairo_line_to(cr, 4.5, 14);
    cairo_close_path(cr);
    sh::fillPreserve(cr, palette::magenta);
    sh::stroke(cr, palette::magenta, 1.2);
    sh::line(cr, 8.8, 4.7, 11.3, 7.2, palette::white, 1);
    // The camera.
    sh::roundedRectPath(cr, 91, 5, 15, 11, 2.5);
    sh::fill(cr, palette::magenta);
    sh::roundedRectPath(cr, 95, 3, 7, 3, 1);
    sh::fill(cr, palette::magenta);
    sh::circle(cr, 98.5, 10.5, 3.2);
    sh::fill(cr, palette::white);
    sh::circle(cr, 98.5, 10.5, 1.8);
    sh::fill(cr, palette::magenta);
  });
  LabelStyle style;
  style.font = "FSMe-Bold";
  style.size = 11.5;
  style.minSize = 9;
  style.colour = palette::brown;
  style.align = engine::TextAlign::Left;
  s.label("Schrijf iets", style, 17, 0, 66, s.height());
  s.label("Foto delen", style, 110, 0, 57, s.height());
}

// A speech bubble with a heart: reactions from others.
void drawNotificationIcon(Sketch& s) {
  s.paint([](cairo_t* cr) {
    sh::roundedRectPath(cr, 6, 2, 24, 15, 5);
    cairo_move_to(cr, 11, 16.5);
    cairo_line_to(cr, 8.5, 21.5);
    cairo_line_to(cr, 16, 16.5);
    cairo_close_path(cr);
    sh::fillPreserve(cr, palette::white);
    sh::stroke(cr, palette::brown, 1.8);
    sh::roundedRectPath(cr, 7, 3, 22, 13, 4.2);
    sh::fill(cr, palette::white);
    sh::heartPath(cr, 18, 5.2, 8.5);
    sh::fill(cr, palette::magenta);
  });
}

void drawBadge(Sketch& s, int n) {
  s.paint([](cairo_t* cr) {
    sh::circle(cr, 9.5, 9.4, 8.6);
    sh::fill(cr, palette::white);
    sh::circle(cr, 9.5, 9, 7.4);
    sh::fill(cr, palette::magenta);
  });
  LabelStyle style;
  style.font = "FSMe-Bold";
  style.size = n < 10 ? 10 : 8;
  style.minSize = 7;
  style.colour = palette::white;
  s.label(std::to_string(n), style, 2, 2, 15, 14);
}

// A warm magenta bar with a light top edge, for white text and the white button.
void drawFooter(Sketch& s) {
  const double w = s.width(), h = s.height();
  s.paint([w, h](cairo_t* cr) {
    sh::verticalGradient(cr, 0, 0, w, h,
                         {{0, palette::lighter(palette::magenta, 0.08)},
                          {1, palette::darker(palette::magenta, 0.12)}});
    sh::fillRect(cr, 0, 0, w, 1, palette::withAlpha(palette::white, 0.45));
  });
}

}  // namespace

void addMoodwallPictures(PictureRegistry& registry) {
  registry.add({"images/button_nieuwepost.png", 167, 18, drawNewPostLabel});
  registry.add({"images/nieuwereacties.png", 34, 23, drawNotificationIcon});
  for (int n = 1; n <= 10; ++n) {
    registry.add({"images/icons/badge_" + std::to_string(n) + ".png", 19, 18,
                  [n](Sketch& s) { drawBadge(s, n); }});
  }
  registry.add({"images/background_footer.png", 320, 57, drawFooter});
  registry.add({"images/button_aanmelden.png", 106, 36, [](Sketch& s) {
                  drawLabelButton(s, "aanmelden", {palette::white, palette::magenta}, false);
                }});
}

}  // namespace assets
