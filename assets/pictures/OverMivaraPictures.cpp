// The about page's three pictures: what Mivara is (with the feedback link), the app in four
// steps, and the terms of use in plain words. Each lies at x 5 with its top at page y 90; the
// feedback link is drawn where its tap zone lies, at page (165, 520), 120 x 20.

#include <cairo.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/ExercisePage.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

namespace sh = shapes;

// Draws three pages of Dutch text by running an ExercisePage down a Sketch: headings, paragraphs
// and bullets follow one another at its cursor, while badges, the heart and the mail link are
// painted straight onto the same sketch at computed positions. Such painting does not advance the
// cursor, so the code places it again with moveTo before more text follows. Two pages check the
// cursor against a fixed limit and throw std::runtime_error when the wording has grown too long.
// The registration at the end ties each drawing function to its file name and size.
constexpr double kPictureX = 5, kPictureTop = 90;
// Page coordinates less the picture's corner: 165 - 5 = 160 across and 520 - 90 = 430 down. If the
// picture or the tap zone moves on the page, these numbers must follow, or taps miss the drawn
// link.
constexpr double kMailX = 165 - kPictureX, kMailY = 520 - kPictureTop;
constexpr double kMailW = 120, kMailH = 20;

void drawMailLink(Sketch& s) {
  // A radius of half the height, 10, makes the ends full half circles. The label below gets the
  // same box as the capsule.
  s.roundedRect(kMailX, kMailY, kMailW, kMailH, kMailH / 2, palette::magenta);
  LabelStyle style;
  style.size = 11.5;
  style.colour = palette::white;
  s.label("Mail ons je mening", style, kMailX, kMailY, kMailW, kMailH);
}

// Text flows from the top down to the link, which is fixed at y 430 to 450, and then resumes
// beneath it. Longer wording above therefore cannot push the link down; it first shrinks the
// heart, then drops it, and finally trips the check.
void drawOverMivara(Sketch& s) {
  ExercisePage page(s);
  page.heading("Over Mivara");
  page.paragraph(
      "Mivara is een app voor vrouwen en mannen die leven met borstkanker. Je kunt er je "
      "verhaal delen, lezen hoe het anderen gaat en kleine oefeningen doen die je even "
      "rust kunnen geven.");
  page.paragraph(
      "Je bent niet alleen. Op de moodwall zie je hoe het anderen vandaag gaat, en zij zien "
      "hoe het met jou gaat, als je dat wilt.");
  // A heart in the room above the feedback lines, which stand just over the link.
  const double heartTop = page.cursor() + 14, feedbackTop = kMailY - 66;
  // feedbackTop is 430 - 66 = 364. With the cursor at 300, heartTop is 314 and the gap 50, so the
  // heart is 36 high; with the cursor at 250 the gap is 100 and the size is capped at 60. From
  // cursor 310 on there is no heart.
  if (feedbackTop - heartTop > 40) {
    const double size = std::min(60.0, feedbackTop - heartTop - 14), cx = s.width() / 2.0;
    s.paint([cx, heartTop, size](cairo_t* cr) {
      sh::heartPath(cr, cx, heartTop, size);
      sh::fill(cr, palette::lighter(palette::magenta, 0.55));
    });
    // Only needed when the heart is drawn. Without it the feedback lines simply follow the
    // paragraph above.
    page.moveTo(feedbackTop);
  }
  page.subheading("Wat vind je ervan?");
  page.paragraph("We horen graag wat je van de app vindt en wat beter kan.");
  // The text has to end by y 426, which leaves at least 4 clear above the capsule.
  if (page.cursor() > kMailY - 4) throw std::runtime_error("the text runs into the mail link");
  drawMailLink(s);
  // Continues at 430 + 20 + 18 = 468, just below the link.
  page.moveTo(kMailY + kMailH + 18);
  page.subheading("Wat je in de app vindt");
  page.bullet("De moodwall: korte berichten van iedereen, met lieve reacties.");
  page.bullet("Je prikbord: jouw eigen berichten en de oefeningen die je deed.");
  page.bullet("Vrienden: volg de mensen die je wilt blijven lezen.");
  page.bullet(
      "Oefeningen: ademen, een bodyscan, schrijven over wat goed ging, je stemming bijhouden "
      "en meer.");
  page.bullet("Handige links naar websites met informatie en steun.");
  page.subheading("Wat Mivara niet is");
  page.paragraph(
      "Mivara is geen vervanging van je arts of je zorgteam. De app geeft geen medisch "
      "advies. Heb je vragen over je ziekte of je behandeling? Bel dan je huisarts of je "
      "verpleegkundige.");
  page.paragraph(
      "Voel je je vaak somber of angstig? Praat er dan over met iemand die je vertrouwt, of "
      "met je huisarts. Je hoeft het niet alleen te dragen.");
  page.subheading("Wie maakt Mivara?");
  page.paragraph(
      "Mivara is gemaakt door een klein team, samen met mensen die zelf borstkanker hadden. "
      "Hun ervaringen zitten in elke pagina.");
  page.paragraph("Dank je wel dat je er bent.");
  page.finish();
}

// One step of the four-step page; each entry of lines becomes a paragraph of its own.
struct Step {
  const char* title;
  std::vector<const char*> lines;
};

// The list order is the page order. Titles carry their own number while the badge number is
// counted in the loop, so reordering means editing the titles too. The step height is divided by a
// literal 4, which must match the number of entries here.
const std::vector<Step> kSteps = {
    {"1. Meld je aan",
     {"Kies een gebruikersnaam en een wachtwoord. Een foto mag, maar hoeft niet.",
      "Je e-mailadres zien andere gebruikers nooit."}},
    {"2. Kijk rond op de moodwall",
     {"Lees hoe het anderen gaat. Tik op een bericht om het helemaal te lezen en de reacties "
      "te zien.",
      "Je kunt reageren met een hartje, een knuffel of een paar woorden."}},
    {"3. Deel hoe het met je gaat",
     {"Schrijf een kort bericht. Je kiest zelf of iedereen het ziet, of alleen jij op je "
      "prikbord.",
      "Er is geen goed of fout. Een goede dag mag, een zware dag ook."}},
    {"4. Doe een oefening",
     {"In het menu vind je oefeningen. Elke oefening legt eerst uit wat je gaat doen en "
      "waarom het kan helpen.",
      "Neem je tijd. Eén oefening per keer is genoeg."}},
};

// cy is the centre of both circles. Odd numbers get a magenta disc and even ones orange, and the
// label's 60 x 60 box exactly encloses the inner disc of radius 30.
void drawStepBadge(Sketch& s, double cy, int number) {
  const double cx = s.width() / 2.0;
  s.paint([cx, cy, number](cairo_t* cr) {
    sh::circle(cr, cx, cy, 46);
    sh::fill(cr, palette::lighter(palette::blue, 0.6));
    sh::circle(cr, cx, cy, 30);
    sh::fill(cr, number % 2 ? palette::magenta : palette::orange);
  });
  LabelStyle style;
  style.size = 28;
  style.colour = palette::white;
  s.label(std::to_string(number), style, cx - 30, cy - 30, 60, 60);
}

void drawInVierStappen(Sketch& s) {
  ExercisePage page(s);
  page.heading("Mivara in 4 stappen");
  page.paragraph("Zo begin je met de app. Je kunt alles in je eigen tempo doen.");
  // Each step has a quarter of what is left of the page, with its badge on top.
  const double stepHeight = (s.height() - 2 - ExercisePage::kMargin - page.cursor()) / 4;
  // The same cursor that stepHeight was measured from, so the fourth step ends kMargin + 2 above
  // the bottom of the sketch.
  const double start = page.cursor();
  int number = 1;
  for (const Step& step : kSteps) {
    // Counted from start rather than from the cursor, so a short step does not pull up the next.
    // With a stepHeight of 440, step 3 begins at start + 880.
    const double top = start + (number - 1) * stepHeight;
    drawStepBadge(s, top + 80, number);
    // The badge's outer circle reaches from top + 34 to top + 126, so the title starts 24 below
    // it.
    page.moveTo(top + 150);
    page.subheading(step.title);
    for (const char* line : step.lines) page.paragraph(line);
    // Keeps 10 free at the end of each step, the last one included. In the example of 440, step 3
    // must end by start + 1310.
    if (page.cursor() > top + stepHeight - 10)
      throw std::runtime_error("a step runs into the next one");
    ++number;
  }
  page.finish();
}

// Nothing here has a fixed position, so the order of the calls is the order on the page.
void drawVoorwaarden(Sketch& s) {
  ExercisePage page(s);
  page.heading("Voorwaarden");
  page.paragraph(
      "Hier lees je in gewone woorden wat je van ons mag verwachten, en wat wij van jou "
      "vragen.");
  page.subheading("Geen medisch advies");
  page.paragraph(
      "Mivara geeft geen medisch advies en stelt geen diagnose. Wat je in de app leest, van "
      "ons of van andere gebruikers, is geen vervanging van je arts.");
  page.paragraph(
      "Twijfel je over je gezondheid, of voel je je erg somber? Neem dan contact op met je "
      "huisarts of je zorgteam.");
  page.subheading("Wat je deelt, en met wie");
  page.bullet(
      "Berichten op de moodwall ziet iedereen die de app gebruikt, met je gebruikersnaam en "
      "je foto.");
  page.bullet("Een bericht dat je alleen op je prikbord zet, is voor jou.");
  page.bullet(
      "Oefeningen die je opslaat staan op je prikbord. Op de moodwall alleen als je dat "
      "aanvinkt.");
  page.bullet(
      "Wat je typt bij ‘Dit moet ik even kwijt’ verlaat je telefoon niet. We bewaren het "
      "nergens.");
  page.bullet("Deel je iets op Facebook, dan gaat het naar Facebook en gelden hun regels.");
  page.bullet("Je e-mailadres en wachtwoord delen we met niemand.");
  page.subheading("Wat we van je vragen");
  page.bullet("Wees vriendelijk. Iedereen hier heeft het al zwaar genoeg.");
  page.bullet("Deel geen gegevens van anderen zonder dat zij dat willen.");
  page.bullet("Geen reclame, en niets wat kwetsend is.");
  page.paragraph(
      "Berichten die niet passen halen we weg. Soms sluiten we een account, als dat nodig is "
      "voor de veiligheid van anderen.");
  page.subheading("Je gegevens");
  page.paragraph(
      "We bewaren alleen wat nodig is om de app te laten werken. Wil je stoppen? In je "
      "profiel kun je je account opzeggen. Je berichten worden dan weggehaald.");
  page.subheading("Veranderingen");
  // Names the page by the heading that drawOverMivara gives it, where the mail link is; the two
  // wordings belong together.
  page.paragraph(
      "Als deze voorwaarden veranderen, lees je dat hier. Heb je vragen? Mail ons via de "
      "pagina ‘Over Mivara’.");
  page.finish();
}

}  // namespace

void addOverMivaraPictures(PictureRegistry& registry) {
  registry.add({"images/overmivara.png", 303, 1161, drawOverMivara});
  registry.addInParts({"images/in4stappen.png", 304, 1918, drawInVierStappen}, 2);
  registry.add({"images/voorwaarden.png", 299, 1590, drawVoorwaarden});
}

}  // namespace assets
