/*
 * Draws one of eleven line emblems, picked by screen id, into a square of the caller's choosing.
 * The public entry moves and scales the cairo context so that each emblem can use fixed
 * coordinates around (0, 0), then restores it. The emblems lay a path and paint it part by part,
 * so later parts cover earlier ones. They take their colours from the caller's ink, which lets one
 * shape serve on light and dark grounds.
 */
#include "assets/pictures/ExerciseEmblems.h"

#include <cairo.h>

#include <cmath>
#include <string>

#include "assets/generator/Shapes.h"

namespace assets::emblems {

namespace {

namespace sh = shapes;

// Every emblem is drawn in a box from -50 to 50 around its centre.
constexpr double kStroke = 6;

// Expects a path already laid on the context. The fill has to keep that path for the stroke, and
// comes first because the stroke straddles the edge: 3 of its 6 units lie over the fill.
void outline(cairo_t* cr, const Ink& ink) {
  sh::fillPreserve(cr, ink.soft);
  sh::stroke(cr, ink.line, kStroke);
}

// Breathing: three soft gusts that curl at their ends.
void ademfocus(cairo_t* cr, const Ink& ink) {
  cairo_move_to(cr, -42, -18);
  // Each curve starts where the last one ended, with its first control point nearly in line with
  // the previous handle: (10, -18) to (22, -22) runs on to (36, -27). Moving one point alone puts
  // a corner in the gust.
  cairo_curve_to(cr, -10, -18, 10, -18, 22, -22);
  cairo_curve_to(cr, 36, -27, 34, -44, 22, -42);
  cairo_curve_to(cr, 13, -41, 14, -30, 21, -30);
  sh::stroke(cr, ink.line, kStroke);
  cairo_move_to(cr, -46, 4);
  cairo_curve_to(cr, -10, 4, 20, 4, 36, 4);
  sh::stroke(cr, ink.accent, kStroke);
  cairo_move_to(cr, -38, 26);
  cairo_curve_to(cr, -14, 26, 4, 26, 14, 30);
  cairo_curve_to(cr, 26, 35, 24, 50, 12, 47);
  cairo_curve_to(cr, 5, 45, 6, 37, 12, 38);
  sh::stroke(cr, ink.line, kStroke);
}

// The body, with a band of attention moving over it.
void bodyscan(cairo_t* cr, const Ink& ink) {
  sh::circle(cr, 0, -32, 11);
  outline(cr, ink);
  // The body is left open at the bottom: the fill closes it by itself, while the stroke draws no
  // line between the two ends at y 44.
  cairo_move_to(cr, -22, 44);
  cairo_line_to(cr, -22, 2);
  cairo_curve_to(cr, -22, -12, -12, -16, 0, -16);
  cairo_curve_to(cr, 12, -16, 22, -12, 22, 2);
  cairo_line_to(cr, 22, 44);
  outline(cr, ink);
  sh::line(cr, -40, 12, 40, 12, ink.accent, kStroke);
  // The sign mirrors the arrowhead, so its tip lies at x -47 and then at 47.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 40, 2);
    cairo_line_to(cr, side * 47, 12);
    cairo_line_to(cr, side * 40, 22);
    sh::stroke(cr, ink.accent, kStroke * 0.8);
  }
}

// A four-pointed sparkle.
void sparkle(cairo_t* cr, double x, double y, double r) {
  // Only lays the path; the caller fills it. Both control points of each curve coincide close to
  // the centre, which pulls the sides inwards. For r 10 they lie 1.5 from the centre on each axis,
  // while the tips lie 10 away.
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.15, y - r * 0.15, x + r * 0.15, y - r * 0.15, x + r, y);
  cairo_curve_to(cr, x + r * 0.15, y + r * 0.15, x + r * 0.15, y + r * 0.15, x, y + r);
  cairo_curve_to(cr, x - r * 0.15, y + r * 0.15, x - r * 0.15, y + r * 0.15, x - r, y);
  cairo_curve_to(cr, x - r * 0.15, y - r * 0.15, x - r * 0.15, y - r * 0.15, x, y - r);
  cairo_close_path(cr);
}

// Counting your blessings: stars rising in an arc, as on the exercise's pages.
void countyourblessings(cairo_t* cr, const Ink& ink) {
  sh::starPath(cr, -30, 18, 17, 7.5);
  outline(cr, ink);
  sh::starPath(cr, 0, -14, 22, 9.5);
  sh::fillPreserve(cr, ink.accent);
  sh::stroke(cr, ink.line, kStroke);
  sh::starPath(cr, 30, 18, 17, 7.5);
  outline(cr, ink);
}

// Three good things: a heart with small sparkles of the good things around it.
void driepositievedingen(cairo_t* cr, const Ink& ink) {
  sh::heartPath(cr, 0, -24, 60);
  outline(cr, ink);
  sparkle(cr, -38, -32, 10);
  sh::fill(cr, ink.accent);
  sparkle(cr, 40, -20, 8);
  sh::fill(cr, ink.line);
  sparkle(cr, 34, 34, 6);
  sh::fill(cr, ink.accent);
}

// Worries settling like snow in a globe.
void dwarreloefening(cairo_t* cr, const Ink& ink) {
  // The globe's lowest point is -8 + 34 = 26, just where the base begins. The base is drawn
  // afterwards, so it covers the outline there.
  sh::circle(cr, 0, -8, 34);
  outline(cr, ink);
  cairo_move_to(cr, -30, 44);
  cairo_line_to(cr, -22, 26);
  cairo_line_to(cr, 22, 26);
  cairo_line_to(cr, 30, 44);
  cairo_close_path(cr);
  sh::fillPreserve(cr, ink.accent);
  sh::stroke(cr, ink.line, kStroke);
  // The flakes must stay inside the outline, whose inner edge is 31 from (0, -8). The farthest,
  // (16, 10), reaches about 24 + 3.2.
  const double flakes[][2] = {{-14, -24}, {8, -30}, {18, -10}, {-20, 0},
                              {2, -6},    {-6, 12}, {16, 10}};
  for (const auto& f : flakes) {
    sh::circle(cr, f[0], f[1], 3.2);
    sh::fill(cr, ink.line);
  }
}

// A helpful thought: a cloud of thought with a small sun in it.
void helpendegedachten(cairo_t* cr, const Ink& ink) {
  // A new sub-path keeps cairo from drawing a line to the first arc from an earlier point. The
  // arcs run clockwise on screen and cairo joins them with short lines. The last one ends below
  // its start angle, so cairo adds a full turn and carries it round to (22, 12); closing the path
  // then draws the flat underside back to (-18, 12).
  cairo_new_sub_path(cr);
  cairo_arc(cr, -18, -4, 16, M_PI * 0.5, M_PI * 1.45);
  cairo_arc(cr, 0, -18, 18, M_PI * 1.1, M_PI * 1.9);
  cairo_arc(cr, 22, -4, 16, M_PI * 1.55, M_PI * 0.5);
  cairo_close_path(cr);
  outline(cr, ink);
  sh::circle(cr, 2, -5, 7);
  sh::fill(cr, ink.accent);
  for (int i = 0; i < 8; ++i) {
    // Eight rays, 45 degrees apart, run from 11 to 14 units out and so stay clear of the sun's
    // radius of 7.
    const double a = i * M_PI / 4;
    sh::line(cr, 2 + 11 * std::cos(a), -5 + 11 * std::sin(a), 2 + 14 * std::cos(a),
             -5 + 14 * std::sin(a), ink.accent, 2.5);
  }
  sh::circle(cr, -24, 26, 6);
  outline(cr, ink);
  sh::circle(cr, -34, 40, 3.5);
  sh::fill(cr, ink.line);
}

// The mood meter: a dial from low to high with its needle.
void moodmeter(cairo_t* cr, const Ink& ink) {
  cairo_new_sub_path(cr);
  // With y pointing down, the angles from pi to 2 pi give the upper half: from (-40, 14) over (0,
  // -26) to (40, 14). Closing the path adds the base line.
  cairo_arc(cr, 0, 14, 40, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  outline(cr, ink);
  for (int i = 0; i <= 4; ++i) {
    // Five marks from far left to far right; i = 2 gives 270 degrees, straight up, from (0, -16)
    // to (0, -22).
    const double a = M_PI + i * M_PI / 4;
    sh::line(cr, 30 * std::cos(a), 14 + 30 * std::sin(a), 36 * std::cos(a), 14 + 36 * std::sin(a),
             ink.line, 3);
  }
  // About 302 degrees, between the middle mark and the next one to the right; the tip lands near
  // (13.9, -8).
  const double needle = M_PI * 1.68;
  sh::line(cr, 0, 14, 26 * std::cos(needle), 14 + 26 * std::sin(needle), ink.accent, kStroke);
  sh::circle(cr, 0, 14, 6);
  sh::fill(cr, ink.line);
}

// You and the rest of the world: a globe with a heart on it.
void jijenderestvandewereld(cairo_t* cr, const Ink& ink) {
  sh::circle(cr, 0, 0, 38);
  outline(cr, ink);
  cairo_save(cr);
  // The scale only shapes the path, making an ellipse 17.1 wide to each side. It is undone before
  // the stroke, which would otherwise come out thinner at the sides; cairo's restore leaves the
  // path in place.
  cairo_scale(cr, 0.45, 1);
  sh::circle(cr, 0, 0, 38);
  cairo_restore(cr);
  sh::stroke(cr, ink.line, 3);
  sh::line(cr, -38, 0, 38, 0, ink.line, 3);
  // At 18 above or below the middle the globe is about 33.5 wide to each side, so these lines end
  // underneath its outline.
  sh::line(cr, -32, -18, 32, -18, ink.line, 3);
  sh::line(cr, -32, 18, 32, 18, ink.line, 3);
  sh::heartPath(cr, 26, 20, 24);
  sh::fillPreserve(cr, ink.accent);
  sh::stroke(cr, ink.line, 3);
}

// With new eyes: a camera.
void metnieuweogen(cairo_t* cr, const Ink& ink) {
  sh::roundedRectPath(cr, -42, -22, 84, 58, 10);
  outline(cr, ink);
  // Left open along the bottom, where the body's top edge at y -22 already closes the shape.
  cairo_move_to(cr, -16, -22);
  cairo_line_to(cr, -10, -34);
  cairo_line_to(cr, 10, -34);
  cairo_line_to(cr, 16, -22);
  sh::stroke(cr, ink.line, kStroke);
  sh::circle(cr, 0, 7, 17);
  sh::fillPreserve(cr, ink.accent);
  sh::stroke(cr, ink.line, kStroke);
  sh::circle(cr, 0, 7, 6);
  sh::fill(cr, ink.line);
  sh::circle(cr, 30, -12, 3.5);
  sh::fill(cr, ink.line);
}

// The self-test: a clipboard with ticked lines.
void zelftest(cairo_t* cr, const Ink& ink) {
  sh::roundedRectPath(cr, -30, -38, 60, 82, 8);
  outline(cr, ink);
  sh::roundedRectPath(cr, -13, -45, 26, 14, 5);
  sh::fillPreserve(cr, ink.accent);
  sh::stroke(cr, ink.line, 4);
  for (int i = 0; i < 3; ++i) {
    // The rows lie at y -14, 6 and 26; the last tick takes the accent.
    const double y = -14 + i * 20;
    cairo_move_to(cr, -19, y);
    cairo_line_to(cr, -14, y + 5);
    cairo_line_to(cr, -6, y - 5);
    sh::stroke(cr, i == 2 ? ink.accent : ink.line, 4);
    sh::line(cr, 3, y, 19, y, ink.line, 4);
  }
}

// Something off your chest: a balloon let go.
void shoutbox(cairo_t* cr, const Ink& ink) {
  cairo_save(cr);
  // The balloon is squeezed to about 26.9 by 32 around (6, -14), which puts its bottom at y 18,
  // where the knot starts. Restoring before the outline keeps the line even.
  cairo_translate(cr, 6, -14);
  cairo_scale(cr, 0.84, 1);
  sh::circle(cr, 0, 0, 32);
  cairo_restore(cr);
  outline(cr, ink);
  cairo_move_to(cr, 6, 18);
  cairo_line_to(cr, 1, 25);
  cairo_line_to(cr, 11, 25);
  cairo_close_path(cr);
  sh::fillPreserve(cr, ink.line);
  sh::stroke(cr, ink.line, 3);
  cairo_move_to(cr, 6, 25);
  cairo_curve_to(cr, -4, 34, 14, 40, 2, 50);
  sh::stroke(cr, ink.line, 3);
  cairo_new_sub_path(cr);
  // A highlight from 207 to 261 degrees, so on the upper left, inside the outline.
  cairo_arc(cr, 6, -14, 21, M_PI * 1.15, M_PI * 1.45);
  sh::stroke(cr, ink.accent, 5);
}

}  // namespace

// The ids match exactly, and one that matches none draws nothing.
void draw(cairo_t* cr, std::string_view screenId, double cx, double cy, double size,
          const Ink& ink) {
  cairo_save(cr);
  // Moving before scaling keeps cx and cy in the caller's units. For size 84 the scale is 0.84, so
  // the box edge at 50 lands 42 from the centre.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size / 100, size / 100);
  const std::string id(screenId);
  if (id == "ademfocus")
    ademfocus(cr, ink);
  else if (id == "bodyscan")
    bodyscan(cr, ink);
  else if (id == "countyourblessings")
    countyourblessings(cr, ink);
  else if (id == "driepositievedingen")
    driepositievedingen(cr, ink);
  else if (id == "dwarreloefening")
    dwarreloefening(cr, ink);
  else if (id == "helpendegedachten")
    helpendegedachten(cr, ink);
  else if (id == "moodmeter")
    moodmeter(cr, ink);
  else if (id == "jijenderestvandewereld")
    jijenderestvandewereld(cr, ink);
  else if (id == "metnieuweogen")
    metnieuweogen(cr, ink);
  else if (id == "zelftest")
    zelftest(cr, ink);
  else if (id == "shoutbox")
    shoutbox(cr, ink);
  cairo_restore(cr);
}

}  // namespace assets::emblems
