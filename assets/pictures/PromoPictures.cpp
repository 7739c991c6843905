// The promo cards of the feeds, "images/oefeningen/1.png" to "11.png" by promo number: a card
// of a post's size that invites the reader to one of the exercises, in a few warm words.

#include <cairo.h>

#include <string>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/ExerciseEmblems.h"
#include "assets/pictures/ExerciseLooks.h"
#include "assets/pictures/Families.h"
#include "assets/pictures/FeedCard.h"

namespace assets {

namespace {

namespace sh = shapes;
namespace fc = feedcard;

constexpr double kPictureH = 138;

void paragraph(Sketch& s, const std::string& text, const std::string& font, double size,
               const engine::Color& colour, double x, double y, double width) {
  s.text(text, font, size, colour, x, y, width);
}

void drawPromo(Sketch& s, const ExerciseLook& look) {
  const engine::Color colour = look.colour;
  s.paint([colour, id = look.screenId](cairo_t* cr) {
    fc::body(cr);
    // The picture: the exercise's colour with two soft circles and its emblem.
    sh::roundedRectPath(cr, fc::kWindowX, fc::kWindowY, fc::kWindowW, kPictureH, fc::kWindowRadius);
    sh::verticalGradient(cr, fc::kWindowX, fc::kWindowY, fc::kWindowW, kPictureH,
                         {{0, palette::lighter(colour, 0.12)}, {1, colour}});
    cairo_save(cr);
    sh::roundedRectPath(cr, fc::kWindowX, fc::kWindowY, fc::kWindowW, kPictureH, fc::kWindowRadius);
    cairo_clip(cr);
    sh::circle(cr, 245, 20, 62);
    sh::fill(cr, palette::withAlpha(palette::white, 0.12));
    sh::circle(cr, 40, 140, 48);
    sh::fill(cr, palette::withAlpha(palette::white, 0.1));
    cairo_restore(cr);
    emblems::draw(cr, id, 151, fc::kWindowY + kPictureH / 2 + 2, 92,
                  {palette::white, palette::withAlpha(palette::white, 0.22),
                   palette::lighter(palette::orange, 0.1)});
    // The invitation at the foot: a soft band with an arrow.
    sh::roundedRectPath(cr, 15, 262, 273, 30, 15);
    sh::fill(cr, palette::lighter(palette::magenta, 0.9));
    cairo_move_to(cr, 266, 271);
    cairo_line_to(cr, 272, 277);
    cairo_line_to(cr, 266, 283);
    sh::stroke(cr, palette::magenta, 2.4);
  });
  s.text("STEUNTJE  \u00b7  " + look.title, "FSMe-Bold", 10, palette::magenta, 18, 152);
  s.text(look.promoHeading, "FSMe-Bold", 17, palette::brown, 17, 168);
  paragraph(s, look.promoText, "FS Me", 12, palette::brown, 18, 193, 268);
  LabelStyle hint;
  hint.font = "FSMe-Bold";
  hint.size = 12;
  hint.colour = palette::magenta;
  hint.align = engine::TextAlign::Left;
  s.label("Tik hier om te beginnen", hint, 30, 262, 220, 30);
}

}  // namespace

void addPromoPictures(PictureRegistry& registry) {
  for (const ExerciseLook& look : exerciseLooks()) {
    registry.add({"images/oefeningen/" + std::to_string(look.promoNumber) + ".png", 303, 309,
                  [look](Sketch& s) { drawPromo(s, look); }});
  }
}

}  // namespace assets
