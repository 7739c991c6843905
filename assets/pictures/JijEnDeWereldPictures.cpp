// "Jij & de wereld": the introduction and the explanation, the heading of the wheel page, the
// wheel's background and its frame, the swipe hint and the two share buttons. The wheel's
// pictures lie at page (0, 160); the entry in the middle stands between page y 270 and 410,
// its centre in the band at page y 330 to 360.

#include <cairo.h>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Buttons.h"
#include "assets/pictures/ExercisePage.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

namespace sh = shapes;

constexpr double kWheelTop = 160;
constexpr double kEntryTop = 270 - kWheelTop, kEntryBottom = 410 - kWheelTop;
constexpr double kVisibleTop = 180 - kWheelTop, kVisibleBottom = 460 - kWheelTop;

void drawIntroduction(Sketch& s) {
  ExercisePage page(s);
  page.heading("Jij & de wereld");
  page.paragraph(
      "Als je ziek bent, verandert er ook veel om je heen. Mensen reageren anders dan je "
      "verwacht. Soms lief, soms onhandig, soms verrassend.");
  page.paragraph(
      "In deze oefening lees je ervaringen van anderen die borstkanker hebben of hadden. Kleine "
      "en grote momenten, met familie, vrienden, op het werk of op straat.");
  page.paragraph(
      "Misschien herken je iets. Misschien zie je je eigen omgeving daarna net even anders.");
  page.finish();
}

void drawHowItWorks(Sketch& s) {
  ExercisePage page(s);
  page.heading("Hoe werkt 't?");
  page.bullet("Veeg over het wiel om door de ervaringen te bladeren.");
  page.bullet("De ervaring in het midden is je keuze.");
  page.bullet("Herken je hem? Zet hem op je prikbord, alleen voor jou, of deel hem op Facebook.");
  page.finish();
}

void drawWheelBackground(Sketch& s) {
  const double w = s.width();
  s.paint([w](cairo_t* cr) {
    sh::roundedRectPath(cr, 20, kVisibleTop, w - 40, kVisibleBottom - kVisibleTop, 14);
    sh::fill(cr, palette::white);
  });
}

void drawWheelFrame(Sketch& s) {
  const double w = s.width();
  s.paint([w](cairo_t* cr) {
    // The wheel fades into the page above and below the entry in the middle, within the
    // wheel's rounded edge.
    cairo_save(cr);
    sh::roundedRectPath(cr, 20, kVisibleTop, w - 40, kVisibleBottom - kVisibleTop, 14);
    cairo_clip(cr);
    sh::verticalGradient(cr, 20, kVisibleTop, w - 40, kEntryTop - kVisibleTop,
                         {{0, palette::withAlpha(palette::white, 0.95)},
                          {1, palette::withAlpha(palette::white, 0)}});
    sh::verticalGradient(cr, 20, kEntryBottom, w - 40, kVisibleBottom - kEntryBottom,
                         {{0, palette::withAlpha(palette::white, 0)},
                          {1, palette::withAlpha(palette::white, 0.95)}});
    cairo_restore(cr);
    // The frame around the chosen entry.
    sh::roundedRectPath(cr, 30, kEntryTop - 4, w - 60, kEntryBottom - kEntryTop + 8, 10);
    sh::stroke(cr, palette::magenta, 2.5);
    // The wheel's edge.
    sh::roundedRectPath(cr, 20, kVisibleTop, w - 40, kVisibleBottom - kVisibleTop, 14);
    sh::stroke(cr, palette::lighter(palette::blue, 0.2), 2);
  });
}

void drawSwipeHint(Sketch& s) {
  const double w = s.width(), h = s.height();
  s.paint([w, h](cairo_t* cr) {
    sh::line(cr, w / 2, 5, w / 2, h - 5, palette::orange, 3);
    for (double dir : {1.0, -1.0}) {
      const double tip = dir > 0 ? 3 : h - 3;
      cairo_move_to(cr, w / 2 - 8, tip + dir * 9);
      cairo_line_to(cr, w / 2, tip);
      cairo_line_to(cr, w / 2 + 8, tip + dir * 9);
      sh::stroke(cr, palette::orange, 3);
    }
  });
}

}  // namespace

void addJijEnDeWereldPictures(PictureRegistry& registry) {
  registry.add({"images/jijendewereld_a.png", 303, 400, drawIntroduction});
  registry.add({"images/jijendewereld_b.png", 303, 303, drawHowItWorks});
  registry.add({"images/jijendewereld_c.png", 303, 74, [](Sketch& s) {
                  headingPanel(s, "Welke ervaring herken jij?", "Veeg over het wiel en kies.");
                }});
  registry.add({"images/scrollwheel-verloop.png", 311, 335, drawWheelBackground});
  registry.add({"images/scrollwheel-masker.png", 311, 335, drawWheelFrame});
  registry.add({"images/swipe.png", 34, 31, drawSwipeHint});
  addLabelButton(registry, "images/buttons/prikborden", 120, 34, "op prikbord",
                 {palette::magenta, palette::white});
  addLabelButton(registry, "images/buttons/facebook", 116, 34, "op Facebook",
                 {palette::darker(palette::blue, 0.3), palette::white});
}

}  // namespace assets
