// The side menu's icons, 44 x 44: "-1" on the light row (brown lines, a magenta accent, pale
// blue fills), "-2" on the lit row (all white). Simple flat shapes with round strokes, drawn
// within about 10..34 so they sit in the row's middle.

#include <cairo.h>

#include <cmath>
#include <string>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

using engine::Color;
namespace sh = shapes;

constexpr double kStroke = 2.2;

struct Ink {
  Color line;
  Color accent;
  Color soft;  // the fill inside outlines
  bool lit;    // on the lit row small details are cut out instead of drawn in brown
};

constexpr Ink kPlain{palette::brown, palette::magenta, palette::lighter(palette::blue, 0.55),
                     false};
constexpr Ink kLit{palette::white, palette::white, palette::withAlpha(palette::white, 0.3), true};

// Clears the current path's area, so a shape in front hides what lies behind it even where its
// own fill is see-through.
void knockOut(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill_preserve(cr);
  cairo_restore(cr);
}

// A small detail in line colour, or cut out on the lit row where the line colour is white.
void detail(cairo_t* cr, const Ink& ink) {
  if (ink.lit) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
  } else {
    sh::fill(cr, ink.line);
  }
}

void softOutline(cairo_t* cr, const Ink& ink) {
  knockOut(cr);
  sh::fillPreserve(cr, ink.soft);
  sh::stroke(cr, ink.line, kStroke);
}

// A speech bubble with a heart: the feed where everyone shares.
void moodwall(cairo_t* cr, const Ink& ink) {
  cairo_move_to(cr, 15, 11);
  cairo_arc(cr, 29, 16, 5, -M_PI / 2, 0);
  cairo_arc(cr, 29, 24, 5, 0, M_PI / 2);
  cairo_line_to(cr, 21, 29);
  cairo_line_to(cr, 14.5, 34);
  cairo_line_to(cr, 16, 29);
  cairo_arc(cr, 15, 24, 5, M_PI / 2, M_PI);
  cairo_arc(cr, 15, 16, 5, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  softOutline(cr, ink);
  sh::heartPath(cr, 22, 15, 8.5);
  sh::fill(cr, ink.accent);
}

// A pinboard with a pin and two lines of a note.
void prikbord(cairo_t* cr, const Ink& ink) {
  sh::roundedRectPath(cr, 10, 13, 24, 19, 3);
  softOutline(cr, ink);
  sh::line(cr, 15, 21, 29, 21, ink.line, 2);
  sh::line(cr, 15, 26.5, 24, 26.5, ink.line, 2);
  sh::circle(cr, 22, 13, 3.2);
  sh::fill(cr, ink.accent);
}

void person(cairo_t* cr, double cx, double headY, double headR, double bodyR) {
  sh::circle(cr, cx, headY, headR);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, headY + headR + 2 + bodyR, bodyR, M_PI, 2 * M_PI);
  cairo_close_path(cr);
}

// Two people side by side; the one behind in the accent colour.
void vrienden(cairo_t* cr, const Ink& ink) {
  person(cr, 27.5, 15.5, 3.8, 7.5);
  knockOut(cr);
  sh::stroke(cr, ink.accent, kStroke);
  person(cr, 18, 18, 4.3, 8.5);
  softOutline(cr, ink);
}

// A person in a circle: the own profile.
void profiel(cairo_t* cr, const Ink& ink) {
  sh::circle(cr, 22, 22, 12);
  softOutline(cr, ink);
  cairo_save(cr);
  sh::circle(cr, 22, 22, 12);
  cairo_clip(cr);
  sh::circle(cr, 22, 18.5, 4.5);
  sh::fill(cr, ink.line);
  cairo_arc(cr, 22, 34, 8.5, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  sh::fill(cr, ink.line);
  cairo_restore(cr);
  sh::circle(cr, 22, 22, 12);
  sh::stroke(cr, ink.line, kStroke);
}

void tick(cairo_t* cr, double x, double y, const Color& c) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + 2, y + 2);
  cairo_line_to(cr, x + 5.5, y - 2.5);
  sh::stroke(cr, c, 2);
}

// A clipboard with ticks: the self-test.
void moodtest(cairo_t* cr, const Ink& ink) {
  sh::roundedRectPath(cr, 12.5, 12, 19, 23, 3);
  softOutline(cr, ink);
  sh::roundedRectPath(cr, 17.5, 9.5, 9, 5, 2);
  sh::fill(cr, ink.accent);
  tick(cr, 16, 21, ink.accent);
  sh::line(cr, 24, 21, 28, 21, ink.line, 2);
  tick(cr, 16, 28, ink.accent);
  sh::line(cr, 24, 28, 28, 28, ink.line, 2);
}

// A meter with its needle: "Hoe gaat het?".
void moodmeter(cairo_t* cr, const Ink& ink) {
  cairo_move_to(cr, 9.5, 29);
  cairo_arc(cr, 22, 29, 12.5, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  softOutline(cr, ink);
  for (double a : {-0.8, -0.5, -0.2}) {
    double angle = a * M_PI;
    sh::line(cr, 22 + 9 * std::cos(angle), 29 + 9 * std::sin(angle), 22 + 11 * std::cos(angle),
             29 + 11 * std::sin(angle), ink.line, 1.6);
  }
  const double needle = -0.3 * M_PI;
  sh::line(cr, 22, 29, 22 + 8.5 * std::cos(needle), 29 + 8.5 * std::sin(needle), ink.accent, 2.6);
  sh::circle(cr, 22, 29, 2.6);
  sh::fill(cr, ink.accent);
}

// A megaphone letting something out: "Dit moet ik even kwijt".
void shoutbox(cairo_t* cr, const Ink& ink) {
  sh::line(cr, 16.5, 25, 18, 31.5, ink.line, 3);
  cairo_move_to(cr, 11, 18.5);
  cairo_line_to(cr, 25, 12);
  cairo_line_to(cr, 25, 32);
  cairo_line_to(cr, 11, 25.5);
  cairo_close_path(cr);
  softOutline(cr, ink);
  for (double r : {4.0, 8.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, 27, 22, r, -0.55, 0.55);
    sh::stroke(cr, ink.accent, 2);
  }
}

// Three breaths of air, curling at their ends.
void ademfocus(cairo_t* cr, const Ink& ink) {
  cairo_move_to(cr, 10, 17.5);
  cairo_line_to(cr, 25, 17.5);
  cairo_arc_negative(cr, 25, 14, 3.5, M_PI / 2, -M_PI * 0.95);
  sh::stroke(cr, ink.line, kStroke);
  cairo_move_to(cr, 10, 23.5);
  cairo_line_to(cr, 30, 23.5);
  cairo_arc_negative(cr, 30, 19.5, 4, M_PI / 2, -M_PI * 0.95);
  sh::stroke(cr, ink.accent, kStroke);
  cairo_move_to(cr, 13, 29.5);
  cairo_line_to(cr, 23, 29.5);
  cairo_arc(cr, 23, 33, 3.5, -M_PI / 2, M_PI * 0.95);
  sh::stroke(cr, ink.line, kStroke);
}

// A figure in the corners of a viewfinder: attention going over the whole body, calmly. (A
// line across the figure would read as crossing it out.)
void bodyscan(cairo_t* cr, const Ink& ink) {
  sh::line(cr, 18.5, 18.5, 14.5, 25.5, ink.line, kStroke);
  sh::line(cr, 25.5, 18.5, 29.5, 25.5, ink.line, kStroke);
  sh::line(cr, 20, 28, 19, 34.5, ink.line, kStroke);
  sh::line(cr, 24, 28, 25, 34.5, ink.line, kStroke);
  sh::roundedRectPath(cr, 18, 16, 8, 13, 4);
  softOutline(cr, ink);
  sh::circle(cr, 22, 11, 3.5);
  sh::fill(cr, ink.line);
  const double l = 8.5, r = 35.5, t = 6, b = 38, arm = 4.5;
  cairo_move_to(cr, l, t + arm);
  cairo_line_to(cr, l, t);
  cairo_line_to(cr, l + arm, t);
  cairo_move_to(cr, r - arm, t);
  cairo_line_to(cr, r, t);
  cairo_line_to(cr, r, t + arm);
  cairo_move_to(cr, r, b - arm);
  cairo_line_to(cr, r, b);
  cairo_line_to(cr, r - arm, b);
  cairo_move_to(cr, l + arm, b);
  cairo_line_to(cr, l, b);
  cairo_line_to(cr, l, b - arm);
  sh::stroke(cr, ink.accent, 2);
}

// A star with a sparkle: counting what was good.
void blessings(cairo_t* cr, const Ink& ink) {
  sh::starPath(cr, 21, 23.5, 12, 5.5);
  softOutline(cr, ink);
  sh::line(cr, 32, 9, 32, 15, ink.accent, 2);
  sh::line(cr, 29, 12, 35, 12, ink.accent, 2);
}

// A snow globe with flakes whirling: the swirl exercise.
void dwarrel(cairo_t* cr, const Ink& ink) {
  sh::circle(cr, 22, 20, 10.5);
  softOutline(cr, ink);
  const double flakes[][2] = {{18, 15}, {25, 13.5}, {22, 20}, {27.5, 20.5}, {16.5, 23}, {23, 26}};
  for (const auto& f : flakes) {
    sh::circle(cr, f[0], f[1], 1.4);
    sh::fill(cr, ink.accent);
  }
  cairo_move_to(cr, 15.5, 29);
  cairo_line_to(cr, 28.5, 29);
  cairo_line_to(cr, 30.5, 34.5);
  cairo_line_to(cr, 13.5, 34.5);
  cairo_close_path(cr);
  knockOut(cr);
  sh::fillPreserve(cr, ink.line);
  sh::stroke(cr, ink.line, 1.5);
}

// The globe: "Jij & de wereld".
void wereld(cairo_t* cr, const Ink& ink) {
  const double r = 11.5;
  sh::circle(cr, 22, 22, r);
  softOutline(cr, ink);
  cairo_save(cr);
  cairo_translate(cr, 22, 22);
  cairo_scale(cr, 0.45, 1);
  sh::circle(cr, 0, 0, r);
  cairo_restore(cr);
  sh::stroke(cr, ink.accent, 1.8);
  sh::line(cr, 22 - r, 22, 22 + r, 22, ink.line, 1.8);
  const double half = std::sqrt(r * r - 36);
  sh::line(cr, 22 - half + 1, 16, 22 + half - 1, 16, ink.line, 1.6);
  sh::line(cr, 22 - half + 1, 28, 22 + half - 1, 28, ink.line, 1.6);
  sh::circle(cr, 22, 22, r);
  sh::stroke(cr, ink.line, kStroke);
}

// An open eye: looking with new eyes.
void ogen(cairo_t* cr, const Ink& ink) {
  cairo_move_to(cr, 9, 22);
  cairo_curve_to(cr, 15, 12.5, 29, 12.5, 35, 22);
  cairo_curve_to(cr, 29, 31.5, 15, 31.5, 9, 22);
  cairo_close_path(cr);
  softOutline(cr, ink);
  sh::circle(cr, 22, 22, 5.5);
  sh::fill(cr, ink.accent);
  sh::circle(cr, 22, 22, 2.2);
  detail(cr, ink);
  sh::line(cr, 22, 8.5, 22, 10.5, ink.line, 2);
  sh::line(cr, 14, 11, 15.2, 12.8, ink.line, 2);
  sh::line(cr, 30, 11, 28.8, 12.8, ink.line, 2);
}

// A heart holding the number three (drawn with the icon's mark): three good things.
void driePositief(cairo_t* cr, const Ink& ink) {
  sh::heartPath(cr, 22, 10.5, 23);
  softOutline(cr, ink);
}

// A thought cloud with a tick: thoughts that help.
void gedachten(cairo_t* cr, const Ink& ink) {
  const double puffs[][3] = {{16.5, 20, 5}, {22.5, 15.5, 6.5}, {28.5, 19.5, 5.5}, {22, 23, 5.5}};
  for (const auto& p : puffs) sh::circle(cr, p[0], p[1], p[2]);
  sh::stroke(cr, ink.line, 2 * kStroke);
  for (const auto& p : puffs) sh::circle(cr, p[0], p[1], p[2]);
  knockOut(cr);
  sh::fill(cr, ink.soft);
  tick(cr, 18.5, 19.5, ink.accent);
  sh::circle(cr, 14, 31, 2.4);
  sh::fill(cr, ink.line);
  sh::circle(cr, 10.5, 35, 1.6);
  sh::fill(cr, ink.line);
}

void chainLink(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -M_PI / 4);
  sh::roundedRectPath(cr, -8.5, -4.5, 17, 9, 4.5);
  cairo_restore(cr);
}

// Two links of a chain: useful links.
void links(cairo_t* cr, const Ink& ink) {
  chainLink(cr, 17.5, 26.5);
  sh::stroke(cr, ink.line, 2.6);
  chainLink(cr, 26.5, 17.5);
  sh::stroke(cr, ink.accent, 2.6);
}

// An "i" in a circle: about the app.
void over(cairo_t* cr, const Ink& ink) {
  sh::circle(cr, 22, 22, 11.5);
  softOutline(cr, ink);
  sh::circle(cr, 22, 16.5, 1.9);
  sh::fill(cr, ink.accent);
  sh::line(cr, 22, 21.5, 22, 29, ink.accent, 3);
}

// An arrow leaving a doorway: signing off.
void uitloggen(cairo_t* cr, const Ink& ink) {
  cairo_move_to(cr, 23, 12.5);
  cairo_line_to(cr, 13.5, 12.5);
  cairo_line_to(cr, 13.5, 31.5);
  cairo_line_to(cr, 23, 31.5);
  sh::stroke(cr, ink.line, kStroke);
  sh::line(cr, 19, 22, 33, 22, ink.accent, 2.6);
  cairo_move_to(cr, 28.5, 17.5);
  cairo_line_to(cr, 33, 22);
  cairo_line_to(cr, 28.5, 26.5);
  sh::stroke(cr, ink.accent, 2.6);
}

struct Icon {
  const char* name;
  void (*draw)(cairo_t*, const Ink&);
  const char* mark = nullptr;  // a short text set in the accent colour over the icon's middle
};

constexpr Icon kIcons[] = {
    {"moodwall", moodwall},
    {"prikbord", prikbord},
    {"vriendenzoeken", vrienden},
    {"profiel", profiel},
    {"moodtest", moodtest},
    {"moodmeter", moodmeter},
    {"shoutbox", shoutbox},
    {"ademfocus", ademfocus},
    {"bodyscan", bodyscan},
    {"countyourblessings", blessings},
    {"dwarreloefening", dwarrel},
    {"jijendewereld", wereld},
    {"metnieuweogen", ogen},
    {"3positievedingen", driePositief, "3"},
    {"helpendegedachten", gedachten},
    {"handigelinks", links},
    {"overmivara", over},
    {"uitloggen", uitloggen},
};

void drawIcon(Sketch& s, const Icon& icon, const Ink& ink) {
  s.paint([&](cairo_t* cr) { icon.draw(cr, ink); });
  if (!icon.mark) return;
  LabelStyle style;
  style.size = 14;
  style.colour = ink.accent;
  s.label(icon.mark, style, 12, 13.5, 20, 14);
}

}  // namespace

void addMenuIcons(PictureRegistry& registry) {
  for (const Icon& icon : kIcons) {
    for (bool lit : {false, true}) {
      registry.add({std::string("images/menuicons/") + icon.name + (lit ? "-2.png" : "-1.png"), 44,
                    44, [icon, lit](Sketch& s) { drawIcon(s, icon, lit ? kLit : kPlain); }});
    }
  }
}

}  // namespace assets
