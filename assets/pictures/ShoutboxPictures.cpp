// "Dit moet ik even kwijt": the two explanation pages, the heading of the box page, the block
// the text box lies on (plain and lit), the frame around it, the four clouds that blow the text
// away, and the button. The block lies at page (20, 168) and the frame at (5, 160), so the
// frame's window is the block's place less the frame's corner.

#include <cairo.h>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Buttons.h"
#include "assets/pictures/ExercisePage.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

namespace sh = shapes;

constexpr double kWindowX = 20 - 5, kWindowY = 168 - 160, kWindowW = 273, kWindowH = 222;

void drawIntroduction(Sketch& s) {
  ExercisePage page(s);
  page.heading("Dit moet ik even kwijt");
  page.paragraph(
      "Soms zit je hoofd vol. Met zorgen, boosheid of verdriet. Dingen die je niet steeds "
      "tegen iemand wilt zeggen.");
  page.paragraph(
      "Hier kun je het even kwijt. Je typt wat je dwarszit, en daarna blaas je het weg.");
  page.paragraph(
      "Niemand leest het. Wat je typt wordt niet verstuurd en niet bewaard. Het is alleen "
      "voor jou, heel even.");
  page.finish();
}

void drawGoedOmTeWeten(Sketch& s) {
  ExercisePage page(s);
  page.heading("Goed om te weten");
  page.bullet("Je tekst verdwijnt echt. Ook wij kunnen hem niet lezen.");
  page.bullet("Schrijf zoals je wilt: een woord, een zin, een hele lap tekst.");
  page.bullet("Merk je dat dezelfde zorg steeds terugkomt? Praat er dan eens over met iemand.");
  page.finish();
}

void drawBlock(Sketch& s, bool lit) {
  const double w = s.width(), h = s.height();
  s.paint([w, h, lit](cairo_t* cr) {
    sh::roundedRectPath(cr, 0, 0, w, h, 12);
    sh::fill(cr, lit ? palette::lighter(palette::orange, 0.55) : palette::white);
    // Soft lines to write on.
    for (double y = 40; y < h - 16; y += 28)
      sh::line(cr, 16, y, w - 16, y, palette::lighter(palette::blue, lit ? 0.4 : 0.65), 1);
  });
}

void drawFrame(Sketch& s) {
  const double w = s.width(), h = s.height();
  s.paint([w, h](cairo_t* cr) {
    // A ring around the block's window; the window stays clear.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    sh::roundedRectPath(cr, kWindowX - 6, kWindowY - 6, kWindowW + 12, kWindowH + 12, 16);
    sh::roundedRectPath(cr, kWindowX, kWindowY, kWindowW, kWindowH, 12);
    sh::fill(cr, palette::magenta);
    (void)w;
    (void)h;
  });
}

void drawCloud(Sketch& s) {
  const double w = s.width(), h = s.height();
  s.paint([w, h](cairo_t* cr) {
    const engine::Color white = palette::withAlpha(palette::white, 0.92);
    sh::circle(cr, w * 0.30, h * 0.60, h * 0.28);
    sh::circle(cr, w * 0.50, h * 0.42, h * 0.36);
    sh::circle(cr, w * 0.72, h * 0.58, h * 0.30);
    sh::roundedRectPath(cr, w * 0.14, h * 0.55, w * 0.72, h * 0.33, h * 0.16);
    sh::fill(cr, white);
  });
}

}  // namespace

void addShoutboxPictures(PictureRegistry& registry) {
  registry.add({"images/shoutbox_a.png", 307, 339, drawIntroduction});
  registry.add({"images/shoutbox_b.png", 303, 303, drawGoedOmTeWeten});
  registry.add({"images/shoutbox_c.png", 307, 70, [](Sketch& s) {
                  headingPanel(s, "Typ wat je dwarszit", "en blaas het daarna weg.");
                }});
  registry.add({"images/shoutbox_blok_6.png", 273, 222, [](Sketch& s) { drawBlock(s, false); }});
  registry.add(
      {"images/shoutbox_blok_6_over.png", 273, 222, [](Sketch& s) { drawBlock(s, true); }});
  registry.add({"images/masker_shoutbox.png", 303, 303, drawFrame});
  registry.add({"images/wolk_1.png", 135, 91, drawCloud});
  registry.add({"images/wolk_2.png", 192, 116, drawCloud});
  registry.add({"images/wolk_3.png", 192, 116, drawCloud});
  registry.add({"images/wolk_4.png", 135, 91, drawCloud});
  addLabelButton(registry, "images/buttons/wegermee", 105, 34, "weg ermee",
                 {palette::magenta, palette::white});
}

}  // namespace assets
