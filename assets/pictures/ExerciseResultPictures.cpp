// The banners of the exercise-result overlay: over a stored result of "Count your blessings",
// "Drie positieve dingen" and "Met nieuwe ogen", the exercise's emblem and name in its own
// colour, with a line that says this is what the user filled in.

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

struct Banner {
  int type;
  const char* name;
  int width;
  int height;
};

void drawBanner(Sketch& s, const ExerciseLook& look) {
  const double w = s.width(), h = s.height();
  const engine::Color colour = look.colour;
  const double emblem = h - 24;
  s.paint([w, h, colour, emblem, id = look.screenId](cairo_t* cr) {
    sh::roundedRectPath(cr, 1, 2, w - 2, h - 3, 9);
    sh::fill(cr, palette::withAlpha(palette::shadow, 0.14));
    sh::roundedRectPath(cr, 1, 1, w - 2, h - 3, 9);
    sh::fill(cr, colour);
    sh::circle(cr, w - 24, 18, 46);
    sh::fill(cr, palette::withAlpha(palette::white, 0.1));
    emblems::draw(cr, id, 14 + emblem / 2, h / 2, emblem,
                  {palette::white, palette::withAlpha(palette::white, 0.22),
                   palette::lighter(palette::orange, 0.1)});
  });
  const double textX = emblem + 26, textW = w - textX - 12;
  LabelStyle title;
  title.font = "FSMe-Bold";
  title.size = 19;
  title.minSize = 13;
  title.colour = palette::white;
  title.align = engine::TextAlign::Left;
  s.label(look.title, title, textX, h / 2 - 26, textW, 28);
  LabelStyle line;
  line.font = "FS Me";
  line.size = 12;
  line.minSize = 9;
  line.colour = palette::white;
  line.align = engine::TextAlign::Left;
  s.label("Zo heb je deze oefening ingevuld", line, textX, h / 2 + 4, textW, 20);
}

}  // namespace

void addExerciseResultPictures(PictureRegistry& registry) {
  const Banner banners[] = {
      {3, "images/countyb_d.png", 304, 96},
      {4, "images/driepos_d.png", 303, 95},
      {6, "images/metnieuweogen_c.png", 303, 82},
  };
  for (const ExerciseLook& look : exerciseLooks()) {
    for (const Banner& banner : banners) {
      if (banner.type != look.type) continue;
      registry.add(
          {banner.name, banner.width, banner.height, [look](Sketch& s) { drawBanner(s, look); }});
    }
  }
}

}  // namespace assets
