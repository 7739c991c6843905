// The pictures of exercise posts, "images/oefeningen_gedaan_groot/1.png" to "11.png" by
// exercise type, 273 x 224: they fill a card's picture area and tell what the author did. The
// card's thumbnail covers their lower left corner and its reaction icons their lower right
// edge, so the text stays in the middle.

#include <cairo.h>

#include <stdexcept>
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

// The same sizes on every card: the title and the line under it stay one line each, at one
// size for the whole set, so the cards read alike in a feed. A text too long for its line
// stops the build instead of shrinking.
constexpr double kEmblemY = 84, kEmblemSize = 84;
constexpr double kTitleTop = 132, kTitleHeight = 26, kTitleSize = 18;
constexpr double kLineTop = 158, kLineHeight = 20, kLineSize = 13;
// Both lines keep clear of the thumbnail's ring below y 182 on the left.
constexpr double kTextMargin = 30;

void fixedLabel(Sketch& s, const std::string& text, const LabelStyle& style, double y, double h) {
  const double room = s.width() - 2 * kTextMargin;
  const double width = s.textWidth(text, style.font, style.size);
  if (width > room)
    throw std::runtime_error("\"" + text + "\" is " + std::to_string(width - room) +
                             " units too wide for its card");
  s.label(text, style, kTextMargin, y, room, h);
}

void drawDone(Sketch& s, const ExerciseLook& look) {
  const double w = s.width(), h = s.height();
  const engine::Color colour = look.colour;
  s.paint([w, h, colour, id = look.screenId](cairo_t* cr) {
    sh::verticalGradient(cr, 0, 0, w, h, {{0, palette::lighter(colour, 0.1)}, {1, colour}});
    sh::circle(cr, w - 30, 26, 70);
    sh::fill(cr, palette::withAlpha(palette::white, 0.12));
    sh::circle(cr, 20, h - 20, 60);
    sh::fill(cr, palette::withAlpha(palette::white, 0.08));
    emblems::draw(cr, id, w / 2, kEmblemY, kEmblemSize,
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
  title.size = kTitleSize;
  title.colour = palette::white;
  fixedLabel(s, look.title, title, kTitleTop, kTitleHeight);
  LabelStyle line;
  line.font = "FS Me";
  line.size = kLineSize;
  line.colour = palette::white;
  fixedLabel(s, look.doneLine, line, kLineTop, kLineHeight);
}

}  // namespace

void addExerciseDonePictures(PictureRegistry& registry) {
  for (const ExerciseLook& look : exerciseLooks()) {
    registry.add({"images/oefeningen_gedaan_groot/" + std::to_string(look.type) + ".png", 273, 224,
                  [look](Sketch& s) { drawDone(s, look); }});
  }
}

}  // namespace assets
