// The new-post composer's pictures: the panel that slides down over the mood wall, the white
// backing of its text box, the photo placeholder and the frame over it, the button that starts
// the photo choice, and the switch that keeps a post to the own board.
//
// In the panel the text box lies over the backing at (20, 50); the photo preview, 108 x 84,
// at (25, 160) under the frame at (20, 150); the button at (145, 185); the switch at (20, 285)
// below its label, centred on y 285, which stands over the switch picture's clear top.

#include <cairo.h>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Buttons.h"
#include "assets/pictures/Families.h"
#include "assets/pictures/FieldBoxes.h"

namespace assets {

namespace {

namespace sh = shapes;

// Where the preview lies in the frame picture.
constexpr double kWindowX = 5, kWindowY = 10, kWindowW = 108, kWindowH = 84;
constexpr double kRim = 3;
// The switch's own part of each frame, below the room its label takes.
constexpr double kSwitchTop = 11, kSwitchHeight = 28;

// A light panel with a soft shadow along its bottom edge, where it lies over the wall. Without
// text: the app stretches it to the screen's width.
void drawPanel(Sketch& s) {
  s.paint([w = s.width(), h = s.height()](cairo_t* cr) {
    sh::verticalGradient(cr, 0, 0, w, h - 4, {{0, palette::panelTop}, {1, palette::panelBottom}});
    sh::verticalGradient(cr, 0, h - 4, w, 4,
                         {{0, palette::withAlpha(palette::shadow, 0.22)},
                          {1, palette::withAlpha(palette::shadow, 0)}});
    sh::fillRect(cr, 0, h - 5, w, 1, palette::panelEdge);
  });
}

// Before a photo is chosen: a light square with a camera and a small "add" badge.
void drawNoPhoto(Sketch& s) {
  s.paint([w = s.width(), h = s.height()](cairo_t* cr) {
    sh::fillRect(cr, 0, 0, w, h, palette::lighter(palette::blue, 0.8));
    const double cx = w / 2, cy = h / 2;
    sh::roundedRectPath(cr, cx - 22, cy - 12, 44, 30, 6);
    sh::fill(cr, palette::lighter(palette::blue, 0.3));
    sh::roundedRectPath(cr, cx - 9, cy - 18, 18, 8, 2.5);
    sh::fill(cr, palette::lighter(palette::blue, 0.3));
    sh::circle(cr, cx, cy + 3, 10);
    sh::fill(cr, palette::white);
    sh::circle(cr, cx, cy + 3, 6);
    sh::fill(cr, palette::lighter(palette::blue, 0.3));
    sh::circle(cr, cx + 22, cy - 14, 8);
    sh::fill(cr, palette::magenta);
    sh::line(cr, cx + 22, cy - 18.5, cx + 22, cy - 9.5, palette::white, 2);
    sh::line(cr, cx + 17.5, cy - 14, cx + 26.5, cy - 14, palette::white, 2);
  });
}

// A white rim with rounded corners around the preview; clear everywhere else, so the panel
// shows through and the button beside it stays on the panel.
void drawPhotoFrame(Sketch& s) {
  s.paint([](cairo_t* cr) {
    sh::roundedRectPath(cr, kWindowX - kRim, kWindowY - kRim + 1.5, kWindowW + 2 * kRim,
                        kWindowH + 2 * kRim, 8);
    sh::fill(cr, palette::withAlpha(palette::shadow, 0.14));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    sh::roundedRectPath(cr, kWindowX - kRim, kWindowY - kRim, kWindowW + 2 * kRim,
                        kWindowH + 2 * kRim, 8);
    sh::roundedRectPath(cr, kWindowX, kWindowY, kWindowW, kWindowH, 5);
    sh::fill(cr, palette::white);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  });
}

// One frame of the visibility switch: who sees the post, and a slider that is on (magenta,
// knob right) when the post stays on the own board.
void drawVisibilityFrame(Sketch& s, bool onlyMe) {
  const double w = s.width();
  s.paint([w, onlyMe](cairo_t* cr) {
    sh::roundedRectPath(cr, 1, kSwitchTop + 1, w - 2, kSwitchHeight - 1, 8);
    sh::fill(cr, palette::withAlpha(palette::shadow, 0.12));
    sh::roundedRectPath(cr, 1, kSwitchTop, w - 2, kSwitchHeight - 1.5, 8);
    sh::fillPreserve(cr, palette::white);
    sh::stroke(cr, palette::lighter(palette::brown, 0.55), 1);
    const double trackX = w - 52, trackY = kSwitchTop + 5, trackW = 42, trackH = 17;
    sh::roundedRectPath(cr, trackX, trackY, trackW, trackH, trackH / 2);
    sh::fill(cr, onlyMe ? palette::magenta : palette::lighter(palette::brown, 0.6));
    const double knobX = onlyMe ? trackX + trackW - trackH / 2 : trackX + trackH / 2;
    sh::circle(cr, knobX, trackY + trackH / 2, trackH / 2 - 2);
    sh::fill(cr, palette::white);
  });
  LabelStyle who{.font = "FSMe-Bold",
                 .size = 13,
                 .minSize = 10,
                 .colour = palette::brown,
                 .align = engine::TextAlign::Left};
  const char* audience = onlyMe ? "Alleen ik" : "Iedereen";
  s.label(audience, who, 12, kSwitchTop, 80, kSwitchHeight - 2);
  LabelStyle where = who;
  where.font = "FS Me";
  where.size = 12;
  where.colour = palette::lighter(palette::brown, 0.2);
  s.label(onlyMe ? "alleen op mijn prikbord" : "ook op de moodwall", where, 86, kSwitchTop,
          w - 86 - 60, kSwitchHeight - 2);
}

// Two frames of 275 x 40 side by side: everyone first (off), only me second (on).
void drawVisibilitySheet(Sketch& s) {
  for (int frame = 0; frame < 2; ++frame) {
    Sketch part = s.part(frame * 275, 0, 275, 40);
    drawVisibilityFrame(part, frame == 1);
  }
}

}  // namespace

void addComposerPictures(PictureRegistry& registry) {
  registry.add({"images/background_newpost.png", 320, 395, drawPanel});
  // The white box the text box lies over (a native box 270 x 65 at 6, 10 of it).
  registry.add({"images/background_tekstpost.png", 280, 80, [](Sketch& s) { drawTextArea(s, 8); }});
  registry.add({"images/button_foto.png", static_cast<int>(kWindowW), static_cast<int>(kWindowH),
                drawNoPhoto});
  registry.add({"images/masker_foto_nieuwepost.png", 280, 100, drawPhotoFrame});
  addLabelButton(registry, "images/buttons/kiezenofmaken", 137, 34, "Foto kiezen of maken",
                 {palette::blue, palette::white});
  registry.add({"images/sheet_zichtbaar.png", 550, 40, drawVisibilitySheet});
}

}  // namespace assets
