// The own-profile screen: the page under the fields of "Profiel wijzigen" with its labels and
// boxes, the overview beside which the statistics are written, the photo of an account without
// one, the mask that frames the photo, and the "wijzigen" label beside it.
//
// Both page pictures lie at x 17 with their tops at the content top, page y 90; the fields,
// the photo and the texts lie at fixed page places, so each is drawn here at its page place
// less the picture's corner.

#include <cairo.h>

#include <cmath>
#include <string>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Buttons.h"
#include "assets/pictures/ExercisePage.h"
#include "assets/pictures/Families.h"
#include "assets/pictures/FieldBoxes.h"
#include "assets/pictures/Links.h"

namespace assets {

namespace {

namespace sh = shapes;

constexpr double kLeft = 17;
constexpr double kTop = 90;
constexpr double kTextX = 30 - kLeft;

const engine::Color kHint = palette::lighter(palette::brown, 0.3);
const engine::Color kBand = palette::lighter(palette::blue, 0.86);

// A field's box at its page place (x, y), with its label.
struct FieldBox {
  double x, y, w, h;
  const char* label;
};

void hint(Sketch& s, const std::string& text, double pageY, double width) {
  s.text(text, "FS Me", 10, kHint, kTextX, pageY - kTop, width);
}

void drawProfilePage(Sketch& s) {
  exercisePanel(s);
  for (const FieldBox& box :
       {FieldBox{155, 112, 130, 20, "Gebruikersnaam"}, FieldBox{155, 156, 130, 20, "E-mailadres"},
        FieldBox{152, 196, 130, 95, "Over mij"}, FieldBox{155, 408, 130, 20, "Nieuw wachtwoord"},
        FieldBox{155, 454, 130, 20, "Herhaal wachtwoord"}})
    drawFieldBox(s, box.x - kLeft, box.y - kTop, box.w, box.h, box.label, kTextX);
  hint(s, "Vertel anderen iets over jezelf, als je dat wilt.", 218, 100);
  // Beside the photo at (147, 300), which the mask frames.
  s.text("Profielfoto", "FSMe-Bold", 12, palette::brown, kTextX, 300 - kTop + 12);
  hint(s, "Tik op je foto om een andere te kiezen.", 300 + 30, 100);
  // The password part: a thin line above it, and what an empty box means.
  const double lineY = 386 - kTop;
  s.line({{kTextX, lineY}, {s.width() - kTextX, lineY}}, palette::lighter(palette::blue, 0.5), 1);
  hint(s, "Laat beide vakken leeg om je wachtwoord te houden.", 454 + 24, s.width() - 2 * kTextX);
  // The link under the cancellation zone at (30, 510), 100 x 30 on the page.
  drawLink(s, "Account opheffen", kTextX, 510 - kTop, 100, 30);
}

// The overview: a heading, a soft band behind the account's own facts and one behind each
// kind of reaction, with its icon at the right, so the texts written at (30, y) and (145, y)
// read as rows.
void drawOverview(Sketch& s) {
  exercisePanel(s);
  const double w = s.width();
  s.text("Jouw overzicht", "FSMe-Bold", 17, palette::magenta, kTextX, 14);
  s.text("Wat je deelde en wat je kreeg op Mivara.", "FS Me", 11, kHint, kTextX, 38);
  const double bandX = 7, bandW = w - 14;
  s.roundedRect(bandX, 150 - kTop, bandW, 221 - 150, 7, kBand);
  struct Group {
    double pageY;
    const char* icon;
  };
  for (const Group& g :
       {Group{230, "images/icons/icon_like.png"}, Group{285, "images/icons/icon_sterkte.png"},
        Group{340, "images/icons/icon_troost.png"},
        Group{395, "images/icons/icon_schouderklop.png"}}) {
    const double top = g.pageY - kTop;
    s.roundedRect(bandX, top - 5, bandW, 45, 7, kBand);
    s.image(g.icon, w - 44, top + 3, 28, 28);
  }
  s.text("Fijn dat je er bent.", "FS Me", 11, kHint, kTextX, 452 - kTop);
}

// A head and shoulders in soft blue on a light square: an account without a photo.
void drawDummy(Sketch& s) {
  const double w = s.width(), h = s.height();
  s.paint([w, h](cairo_t* cr) {
    sh::fillRect(cr, 0, 0, w, h, palette::lighter(palette::blue, 0.78));
    const engine::Color figure = palette::lighter(palette::blue, 0.3);
    sh::circle(cr, w / 2, h * 0.38, w * 0.17);
    sh::fill(cr, figure);
    cairo_new_sub_path(cr);
    cairo_arc(cr, w / 2, h * 1.02, w * 0.36, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    sh::fill(cr, figure);
  });
}

// Over the photo of 60 x 60 at its top-left corner: the page's white in the corners, so the
// photo shows with rounded corners, and a thin edge. The rest is clear, so the page and the
// label beside the photo show through.
void drawPhotoMask(Sketch& s) {
  s.paint([](cairo_t* cr) {
    constexpr double side = 60, radius = 8;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, side, side);
    sh::roundedRectPath(cr, 0, 0, side, side, radius);
    sh::fill(cr, palette::white);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    sh::roundedRectPath(cr, 0.5, 0.5, side - 1, side - 1, radius - 0.5);
    sh::stroke(cr, palette::withAlpha(palette::panelEdge, 0.9), 1);
  });
}

}  // namespace

void addProfielIngelogdPictures(PictureRegistry& registry) {
  registry.add({"images/background_profiel.png", 280, 459, drawProfilePage});
  registry.add({"images/profiel_jouw_overzicht.png", 280, 383, drawOverview});
  registry.add({"images/dummyprofiel.png", 60, 60, drawDummy});
  registry.add({"images/masker_profielfoto.png", 140, 70, drawPhotoMask});
  // The label lies over the photo's right edge (the photo ends 6 into it): the button is drawn
  // clear of that strip, so it never covers the photo.
  constexpr int kClearOfPhoto = 9;
  for (bool pressed : {false, true}) {
    registry.add({std::string("images/buttons/wijzigen") + (pressed ? "-2.png" : "-1.png"), 85, 34,
                  [pressed](Sketch& s) {
                    Sketch button = s.part(kClearOfPhoto, 0, s.width() - kClearOfPhoto, s.height());
                    drawLabelButton(button, "wijzigen", {palette::blue, palette::white}, pressed);
                  }});
  }
}

}  // namespace assets
