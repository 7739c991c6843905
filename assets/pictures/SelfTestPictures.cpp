// The pictures of the self-test ("zelftest", the Moodtest): what the test is, how it works with
// what it can and cannot tell, and the two arrows that page through its items.

#include <cairo.h>

#include <string>
#include <vector>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/ExerciseEmblems.h"
#include "assets/pictures/ExercisePage.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

namespace sh = shapes;

// Width kept free beside the heading for the corner emblem; a larger emblem or one further left
// needs more room here too.
constexpr double kEmblemRoom = 44;

void cornerEmblem(Sketch& s) {
  const double w = s.width();
  s.paint([w](cairo_t* cr) {
    // Placed from the right edge, because the two pages differ in width: the centre falls at x 274
    // on the 304-wide page and at 273 on the 303-wide one.
    emblems::draw(cr, "zelftest", w - 30, 28, 36,
                  {palette::brown, palette::lighter(palette::blue, 0.6), palette::magenta});
  });
}

// The blocks are set from top to bottom in the order of the calls, each from where the page's
// cursor stands. The picture's height is fixed where it is registered, so longer text does not
// make the page grow.
void drawIntroduction(Sketch& s) {
  ExercisePage page(s);
  cornerEmblem(s);
  // Has to come before the heading it applies to. It is not set back to 0 afterwards, as
  // drawReadingPage does, so a second heading added here would get the same room.
  page.setHeadingRoom(kEmblemRoom);
  page.heading("De Moodtest");
  page.skip(2);
  page.paragraph(
      "Hoe gaat het de laatste tijd met je stemming? Met deze test sta je daar even bij stil.");
  page.paragraph(
      "De test gaat over de afgelopen week. Hij vraagt naar klachten die bij een sombere "
      "stemming kunnen horen, zoals slecht slapen, weinig zin in eten, of je eenzaam of "
      "verdrietig voelen.");
  page.paragraph(
      "Het is een bekende vragenlijst met twintig korte vragen. Je beantwoordt ze een voor een.");
  page.paragraph("Na de laatste vraag zie je je score, en wat die score zegt.");
  page.finish();
}

void drawHowItWorks(Sketch& s) {
  ExercisePage page(s);
  cornerEmblem(s);
  page.setHeadingRoom(kEmblemRoom);
  page.heading("Hoe werkt 't?");
  page.skip(2);
  page.paragraph(
      "Kies bij elke vraag hoe vaak het de afgelopen week zo was. Met de pijlen ga je naar de "
      "volgende of de vorige vraag.");
  page.paragraph("Er zijn geen goede of foute antwoorden.");
  page.skip(6);
  page.subheading("Goed om te weten");
  page.bullet("De test geeft een beeld van hoe je je voelt. Het is geen diagnose.");
  page.bullet(
      "Voel je je al een tijd somber, of maak je je zorgen? Praat er dan over met je huisarts of "
      "je behandelteam. Dat mag altijd, wat je score ook is.");
  page.finish();
}

// A blue disc with a white chevron, pointing left or right.
void drawArrow(Sketch& s, bool right) {
  s.paint([right](cairo_t* cr) {
    sh::circle(cr, 12.5, 12.5, 12);
    sh::fill(cr, palette::blue);
    // The two chevrons mirror each other about the centre, 12.5: 25 - 16 = 9 for the tip and 25 -
    // 10.5 = 14.5 for the back. Change both pairs together to keep the arrows alike.
    const double tip = right ? 16 : 9, back = right ? 10.5 : 14.5;
    cairo_move_to(cr, back, 6.5);
    cairo_line_to(cr, tip, 12.5);
    cairo_line_to(cr, back, 18.5);
    sh::stroke(cr, palette::white, 2.6);
  });
}

}  // namespace

void addSelfTestPictures(PictureRegistry& registry) {
  registry.add({"images/moodtest_a.png", 304, 390, drawIntroduction});
  registry.add({"images/moodtest_b.png", 303, 323, drawHowItWorks});
  // The lambdas fix the direction, as a registered drawing function receives just the sketch.
  registry.add({"images/pijl_links.png", 25, 25, [](Sketch& s) { drawArrow(s, false); }});
  registry.add({"images/pijl_rechts.png", 25, 25, [](Sketch& s) { drawArrow(s, true); }});
}

}  // namespace assets
