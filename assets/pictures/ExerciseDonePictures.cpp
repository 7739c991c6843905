// The pictures of exercise posts, "images/oefeningen_gedaan_groot/1.png" to "11.png" by
// exercise type, 273 x 224: they fill a card's picture area and tell what the author did. The
// card's thumbnail covers their lower left corner and its reaction icons their lower right
// edge, so the text stays in the middle.

#include <cairo.h>

#include <string>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/ExerciseEmblems.h"
#include "assets/pictures/ExerciseLooks.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

namespace sh = shapes;

void drawDone(Sketch& s, const ExerciseLook& look) {
  const double w = s.width(), h = s.height();
  const engine::Color colour = look.colour;
  s.paint([w, h, colour, id = look.screenId](cairo_t* cr) {
    sh::verticalGradient(cr, 0, 0, w, h, {{0, palette::lighter(colour, 0.1)}, {1, colour}});
    sh::circle(cr, w - 30, 26, 70);
    sh::fill(cr, palette::withAlpha(palette::white, 0.12));
    sh::circle(cr, 20, h - 20, 60);
    sh::fill(cr, palette::withAlpha(palette::white, 0.08));
    emblems::draw(cr, id, w / 2, 86, 88,
                  {palette::white, palette::withAlpha(palette::white, 0.22),
                   palette::lighter(palette::orange, 0.1)});
    // The ribbon "Oefening gedaan" with its tick.
    sh::roundedRectPath(cr, 12, 12, 124, 24, 12);
    sh::fill(cr, palette::white);
    cairo_move_to(cr, 22, 24);
    cairo_line_to(cr, 26, 28);
    cairo_line_to(cr, 33, 19);
    sh::stroke(cr, palette::magenta, 2.4);
  });
  LabelStyle ribbon;
  ribbon.font = "FSMe-Bold";
  ribbon.size = 11;
  ribbon.colour = palette::magenta;
  ribbon.align = engine::TextAlign::Left;
  s.label("Oefening gedaan", ribbon, 39, 12, 94, 24);
  LabelStyle title;
  title.font = "FSMe-Bold";
  title.size = 20;
  title.minSize = 14;
  title.colour = palette::white;
  s.label(look.title, title, 20, 138, w - 40, 28);
  LabelStyle line;
  line.font = "FS Me";
  line.size = 13;
  line.minSize = 10;
  line.colour = palette::white;
  s.label(look.doneLine, line, 60, 166, w - 120, 20);
}

}  // namespace

void addExerciseDonePictures(PictureRegistry& registry) {
  for (const ExerciseLook& look : exerciseLooks()) {
    registry.add({"images/oefeningen_gedaan_groot/" + std::to_string(look.type) + ".png", 273, 224,
                  [look](Sketch& s) { drawDone(s, look); }});
  }
}

}  // namespace assets
