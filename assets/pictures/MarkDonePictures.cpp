// The pictures of the mark-done row under an exercise: the mood-wall checkbox and the save
// button "opslaan".

#include <cairo.h>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Buttons.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

namespace sh = shapes;

// Two frames of 48 x 23 side by side, off then on. The app draws a frame at 24 x 23, so each
// frame is drawn twice as wide as it will look.
void drawCheckboxSheet(Sketch& s) {
  s.paint([](cairo_t* cr) {
    for (int frame = 0; frame < 2; ++frame) {
      cairo_save(cr);
      cairo_translate(cr, frame * 48.0, 0);
      cairo_scale(cr, 2, 1);
      // In the 24 x 23 the app shows.
      sh::roundedRectPath(cr, 1.5, 1.5, 21, 20, 4);
      sh::fillPreserve(cr, palette::white);
      sh::stroke(cr, palette::lighter(palette::brown, 0.35), 1.2);
      if (frame == 1) {
        cairo_move_to(cr, 6, 11.5);
        cairo_line_to(cr, 10, 16);
        cairo_line_to(cr, 18, 6.5);
        sh::stroke(cr, palette::magenta, 2.6);
      }
      cairo_restore(cr);
    }
  });
}

}  // namespace

void addMarkDonePictures(PictureRegistry& registry) {
  registry.add({"images/checkbox_sheet.png", 96, 23, drawCheckboxSheet});
  addLabelButton(registry, "images/buttons/opslaan", 85, 34, "opslaan",
                 {palette::magenta, palette::white});
}

}  // namespace assets
