// The sign-in and registration page: the welcome, the two blocks that draw the labels and the
// boxes under the native fields, the buttons, and the profile photo's placeholder and mask.
//
// The blocks lie at x 17 with their tops at page y 360 and 602 (content top 60 plus 300 and
// 542); the fields lie at fixed page coordinates, so each box below is drawn at the field's
// page place less the block's corner.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Buttons.h"
#include "assets/pictures/ExercisePage.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

namespace sh = shapes;

constexpr double kBlockX = 17;
constexpr double kSignInTop = 360;
constexpr double kRegisterTop = 602;
constexpr double kFieldX = 152;
constexpr double kFieldW = 130;
constexpr double kFieldH = 20;

const engine::Color kBoxFill{246, 250, 253};
const engine::Color kBoxEdge{170, 196, 214};
const engine::Color kLink = palette::darker(palette::blue, 0.35);

// A block of wrapped text; returns its bottom.
double paragraph(Sketch& s, const std::string& text, double x, double y, double width,
                 double size = 13, const std::string& font = "FS Me",
                 const engine::Color& colour = palette::brown) {
  return y + s.text(text, font, size, colour, x, y, width)->measuredHeight();
}

void heading(Sketch& s, const std::string& text, double y) {
  s.text(text, "FSMe-Bold", 17, palette::magenta, 15, y);
}

// The box of a native field at its page place, and its label to the left of it, centred on it.
void fieldRow(Sketch& s, double blockTop, double pageY, const std::string& label) {
  const double x = kFieldX - kBlockX, y = pageY - blockTop;
  s.paint([x, y](cairo_t* cr) {
    sh::roundedRectPath(cr, x - 0.5, y - 0.5, kFieldW + 1, kFieldH + 1, 4);
    sh::fillPreserve(cr, kBoxFill);
    sh::stroke(cr, kBoxEdge, 1);
  });
  LabelStyle style;
  style.font = "FSMe-Bold";
  style.size = 12;
  style.minSize = 10;
  style.colour = palette::brown;
  style.align = engine::TextAlign::Left;
  s.label(label, style, 15, y, x - 15 - 6, kFieldH);
}

void drawWelcome(Sketch& s) {
  exercisePanel(s);
  const double w = s.width();
  s.paint([w](cairo_t* cr) {
    sh::heartPath(cr, w - 34, 16, 20);
    sh::fill(cr, palette::lighter(palette::magenta, 0.15));
    sh::heartPath(cr, w - 52, 30, 12);
    sh::fill(cr, palette::orange);
  });
  heading(s, "Welkom bij Mivara", 16);
  double y = 50;
  const double textW = w - 30;
  y = paragraph(s,
                "Mivara is er voor jou, als je leeft met borstkanker. Hier deel je hoe het met "
                "je gaat, met mensen die weten wat je doormaakt.",
                15, y, textW);
  y = paragraph(s,
                "Je vindt er ook korte steuntjes: kleine oefeningen die je doet wanneer het jou "
                "uitkomt. Misschien geven ze je wat rust.",
                15, y + 10, textW);
  s.line({{15, y + 17}, {w - 15, y + 17}}, palette::lighter(palette::blue, 0.5), 1);
  paragraph(s,
            "Heb je al een account? Log dan hieronder in. Ben je hier voor het eerst? Verderop "
            "maak je in een paar stappen een account aan.",
            15, y + 27, textW);
}

void drawSignInBlock(Sketch& s) {
  exercisePanel(s);
  heading(s, "Inloggen", 14);
  paragraph(s, "Log in met je e-mailadres en je wachtwoord.", 15, 42, s.width() - 30, 12);
  fieldRow(s, kSignInTop, 438, "E-mailadres");
  fieldRow(s, kSignInTop, 481, "Wachtwoord");
  // Under the forgotten-password zone at (30, 545), 140 x 20 on the page.
  const double zoneY = 545 - kSignInTop;
  LabelStyle link;
  link.font = "FS Me";
  link.size = 12;
  link.colour = kLink;
  link.align = engine::TextAlign::Left;
  auto t = s.label("Wachtwoord vergeten?", link, 30 - kBlockX, zoneY, 140, 20);
  const double underlineY = zoneY + 15.5;
  s.line({{t->x(), underlineY}, {t->x() + t->measuredWidth(), underlineY}},
         palette::withAlpha(kLink, 0.7), 1);
}

void drawRegisterBlock(Sketch& s) {
  exercisePanel(s);
  const double w = s.width();
  heading(s, "Aanmelden", 14);
  paragraph(s, "Nieuw hier? Maak je account aan. Anderen zien je gebruikersnaam bij wat je deelt.",
            15, 42, w - 30, 12);
  fieldRow(s, kRegisterTop, 705, "Gebruikersnaam");
  fieldRow(s, kRegisterTop, 745, "E-mailadres");
  fieldRow(s, kRegisterTop, 785, "Wachtwoord");
  fieldRow(s, kRegisterTop, 825, "Nog een keer");
  // Under the labels, left of the photo placeholder at (140, 865), 124 x 122 on the page:
  // the password rule, then what the photo is for. The column keeps the panel's margin on
  // the left and clear of the placeholder's frame on the right.
  const double photoX = 140 - kBlockX, photoY = 865 - kRegisterTop;
  const double columnW = photoX - 8 - 15;
  const engine::Color quiet = palette::lighter(palette::brown, 0.2);
  double y = paragraph(s, "Je wachtwoord heeft minstens 8 tekens, met een letter en een cijfer.",
                       15, 825 + kFieldH - kRegisterTop + 8, columnW, 12, "FS Me", quiet);
  y = std::max(y + 14, photoY + 34);
  s.text("Profielfoto", "FSMe-Bold", 12, palette::brown, 15, y);
  y = paragraph(s, "Mag ook later. Tik op het vak om een foto te kiezen.", 15, y + 18, columnW, 12,
                "FS Me", quiet);
  // The registration button lies at (184, 1012) on the page, right of the column.
  if (y > s.height() - 2 - ExercisePage::kMargin)
    throw std::runtime_error("the photo's words run past the block");
}

// A head and shoulders in soft blue, the sign of a profile without a photo.
void silhouette(cairo_t* cr, double cx, double top, double size, const engine::Color& c) {
  sh::circle(cr, cx, top + size * 0.3, size * 0.22);
  sh::fill(cr, c);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, top + size * 1.02, size * 0.45, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  sh::fill(cr, c);
}

void drawNoPhoto(Sketch& s) {
  const double w = s.width(), h = s.height();
  s.paint([w, h](cairo_t* cr) {
    sh::roundedRectPath(cr, 2.5, 2.5, w - 5, h - 5, 9);
    sh::fillPreserve(cr, palette::lighter(palette::blue, 0.8));
    cairo_save(cr);
    const double dash[] = {5, 3};
    cairo_set_dash(cr, dash, 2, 0);
    sh::stroke(cr, palette::blue, 1.5);
    cairo_restore(cr);
    // Kept clear of the bottom, where the words stand.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h - 32);
    cairo_clip(cr);
    silhouette(cr, w / 2, 14, 72, palette::lighter(palette::blue, 0.35));
    cairo_restore(cr);
    // The "add" badge on the shoulder.
    sh::circle(cr, w / 2 + 24, 62, 11);
    sh::fill(cr, palette::magenta);
    sh::line(cr, w / 2 + 24, 56, w / 2 + 24, 68, palette::white, 2.4);
    sh::line(cr, w / 2 + 18, 62, w / 2 + 30, 62, palette::white, 2.4);
  });
  LabelStyle style;
  style.font = "FSMe-Bold";
  style.size = 12;
  style.colour = palette::brown;
  s.label("Kies een foto", style, 0, h - 32, w, 22);
}

// Over the photo shown at 118 x 118 two units in from its top-left corner: a white border with
// rounded inner corners, the page around it, and a small camera that says a tap changes it.
void drawPhotoMask(Sketch& s) {
  const double w = s.width(), h = s.height();
  s.paint([w, h](cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, w, h);
    sh::roundedRectPath(cr, 2, 2, 118, 118, 8);
    sh::fill(cr, palette::white);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    sh::roundedRectPath(cr, 2.5, 2.5, 117, 117, 7.5);
    sh::stroke(cr, palette::withAlpha(palette::panelEdge, 0.9), 1);
    // The camera badge in the lower right corner.
    const double cx = 104, cy = 102;
    sh::circle(cr, cx, cy, 12.5);
    sh::fill(cr, palette::white);
    sh::circle(cr, cx, cy, 11);
    sh::fill(cr, palette::magenta);
    sh::roundedRectPath(cr, cx - 6.5, cy - 3.5, 13, 9, 2);
    sh::fill(cr, palette::white);
    sh::roundedRectPath(cr, cx - 3, cy - 6, 6, 3, 1);
    sh::fill(cr, palette::white);
    sh::circle(cr, cx, cy + 1, 2.6);
    sh::fill(cr, palette::magenta);
  });
}

}  // namespace

void addProfielPictures(PictureRegistry& registry) {
  registry.add({"images/pilot_profiel.png", 300, 279, drawWelcome});
  registry.add({"images/profiel_blok_1.png", 280, 222, drawSignInBlock});
  registry.add({"images/profiel_blok_2.png", 280, 455, drawRegisterBlock});
  registry.add({"images/profiel_geenfoto.png", 124, 122, drawNoPhoto});
  registry.add({"images/profiel_fotomask.png", 124, 122, drawPhotoMask});
  addLabelButton(registry, "images/buttons/inloggen", 87, 34, "inloggen",
                 {palette::magenta, palette::white});
  addLabelButton(registry, "images/buttons/aanmelden", 103, 34, "aanmelden",
                 {palette::magenta, palette::white});
}

}  // namespace assets
