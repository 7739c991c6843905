// The frame of every screen: the header with its menu button or back arrow, the tab strip under
// it, and the rotating loader of the feeds.

#include <cairo.h>

#include <cmath>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

using engine::Color;
namespace sh = shapes;

// The header is drawn from the screen's left edge and reaches past its right edge, so it only
// changes from top to bottom: any part of it, from the left, looks the same.
// Its top row lies one unit above the screen; the panel ends at 43, then a soft shadow.
void drawHeader(Sketch& s) {
  const double w = s.width();
  s.paint([w](cairo_t* cr) {
    sh::verticalGradient(cr, 0, 0, w, 43, {{0, palette::panelTop}, {1, palette::panelBottom}});
    sh::fillRect(cr, 0, 1, w, 1, palette::white);
    sh::fillRect(cr, 0, 43, w, 1, palette::panelEdge);
    sh::verticalGradient(cr, 0, 44, w, 3,
                         {{0, palette::withAlpha(palette::shadow, 0.18)},
                          {1, palette::withAlpha(palette::shadow, 0)}});
  });
}

// Three rounded bars in the brown of the title, with the same white shade one unit below.
void drawMenuButton(Sketch& s) {
  s.paint([](cairo_t* cr) {
    for (double y : {15.0, 21.0, 27.0}) sh::line(cr, 12, y + 1, 30, y + 1, palette::white, 3);
    for (double y : {15.0, 21.0, 27.0}) sh::line(cr, 12, y, 30, y, palette::brown, 3);
  });
}

// A soft blue key with a white arrow pointing back; pressed, one shade darker and sunk.
void drawArrowBack(Sketch& s, bool pressed) {
  const double w = s.width(), h = s.height();
  const Color face = pressed ? palette::darker(palette::blue) : palette::blue;
  const double sink = pressed ? 1 : 0;
  s.roundedRect(1, 3, w - 2, h - 4, 9, palette::darker(palette::blue, 0.3));
  s.roundedRect(1, 1 + sink, w - 2, h - 4, 9, face);
  s.paint([w, h, sink](cairo_t* cr) {
    const double cy = 1 + sink + (h - 4) / 2;
    const double cx = w / 2;
    cairo_move_to(cr, cx + 1.5, cy - 7);
    cairo_line_to(cr, cx - 5.5, cy);
    cairo_line_to(cr, cx + 1.5, cy + 7);
    cairo_move_to(cr, cx - 5, cy);
    cairo_line_to(cr, cx + 8, cy);
    sh::stroke(cr, palette::white, 3);
  });
}

// The strip that holds the tabs. Its top 20 units lie under the header; the tabs sit on it at
// 19 to 38; under its edge at 41 a shade fades out, where fields on the page show dimmed.
void drawTabStrip(Sketch& s) {
  const double w = s.width();
  s.paint([w](cairo_t* cr) {
    const Color top = palette::lighter(palette::background, 0.55);
    const Color bottom = palette::lighter(palette::background, 0.35);
    sh::verticalGradient(cr, 0, 0, w, 41, {{0, top}, {1, bottom}});
    sh::fillRect(cr, 0, 41, w, 1, palette::darker(palette::background, 0.1));
    sh::verticalGradient(cr, 0, 42, w, 8,
                         {{0, palette::withAlpha(palette::shadow, 0.16)},
                          {1, palette::withAlpha(palette::shadow, 0)}});
  });
}

// A ring with a bright arc that fades towards its tail, so it reads as turning when rotated.
void drawLoader(Sketch& s) {
  const double c = s.width() / 2.0;
  s.paint([c](cairo_t* cr) {
    const double r = c - 3.5;
    sh::circle(cr, c, c, r);
    sh::stroke(cr, palette::withAlpha(palette::blue, 0.45), 3.5);
    const int steps = 48;
    const double sweep = 1.6 * M_PI;
    const double head = -M_PI / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int i = 0; i < steps; ++i) {
      double a0 = head - sweep + sweep * i / steps;
      double a1 = head - sweep + sweep * (i + 1) / steps + 0.01;
      cairo_new_path(cr);
      cairo_arc(cr, c, c, r, a0, a1);
      sh::setColour(cr, palette::withAlpha(palette::magenta, std::pow((i + 1.0) / steps, 1.5)));
      cairo_set_line_width(cr, 3.5);
      cairo_stroke(cr);
    }
    sh::circle(cr, c + r * std::cos(head), c + r * std::sin(head), 1.75);
    sh::fill(cr, palette::magenta);
  });
}

}  // namespace

void addHeaderPictures(PictureRegistry& registry) {
  registry.add({"images/background_header.png", 640, 47, drawHeader});
  registry.add({"images/button_menu.png", 42, 42, drawMenuButton});
  registry.add(
      {"images/buttons/arrowback-1.png", 36, 33, [](Sketch& s) { drawArrowBack(s, false); }});
  registry.add(
      {"images/buttons/arrowback-2.png", 36, 33, [](Sketch& s) { drawArrowBack(s, true); }});
  registry.add({"images/tab_header.png", 640, 50, drawTabStrip});
  registry.add({"images/loader.png", 30, 30, drawLoader});
}

}  // namespace assets
