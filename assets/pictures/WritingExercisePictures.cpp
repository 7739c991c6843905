// The pages of the two writing exercises, "Count your blessings" (countyb_) and "Drie positieve
// dingen" (driepos_): what the exercise is, why it can help with a few tips, and the writing
// page under the three boxes.
//
// The writing page lies at x 4 with its top at page y 90 (content top 90 with `topY` 0); the
// boxes lie at fixed page places (25, 200), (25, 320) and (25, 440), 260 x 85, so each frame
// is drawn at the box's page place less the picture's corner. The mark-done row follows the
// picture's bottom, and its text, centred 17 below it, reaches up into the picture; the panel
// ends above that text, so the text stands whole on the background.

#include <cairo.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/ExercisePage.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

namespace sh = shapes;

constexpr double kPictureX = 4;
constexpr double kPictureTop = 90;
constexpr double kBoxX = 25, kBoxW = 260, kBoxH = 85;
constexpr std::array<double, 3> kBoxY = {200, 320, 440};
// Where the text above the first frame has to end.
constexpr double kIntroBottom = kBoxY[0] - kPictureTop - 6;
constexpr double kMat = 3;
// The mark-done text as the screen sets it under the picture: its centre 17 below the
// picture's bottom, wrapped at 150 in the regular face at 12.
constexpr const char* kMarkDoneText = "Post op de moodwall dat ik deze oefening heb gedaan";
constexpr double kMarkDoneCentreBelow = 17, kMarkDoneWidth = 150, kMarkDoneSize = 12;
// Background kept between the panel's bottom and the mark-done text.
constexpr double kGapAboveMarkDone = 6;
// White kept under the last frame's mat.
constexpr double kPanelBelowLastMat = 12;
constexpr double kRoomForMotif = 50;
const engine::Color kMatFill = palette::lighter(palette::blue, 0.7);
const engine::Color kMatEdge = palette::lighter(palette::blue, 0.35);

using Motif = std::function<void(cairo_t*, double cx, double cy, double size)>;

// A star with a small one beside it: the good things you count.
void stars(cairo_t* cr, double cx, double cy, double size) {
  sh::starPath(cr, cx, cy, size * 0.5, size * 0.22);
  sh::fill(cr, palette::orange);
  sh::starPath(cr, cx + size * 0.5, cy - size * 0.42, size * 0.2, size * 0.09);
  sh::fill(cr, palette::magenta);
}

// Three small hearts: three good things.
void hearts(cairo_t* cr, double cx, double cy, double size) {
  const double h = size * 0.42;
  const std::array<engine::Color, 3> colours = {palette::magenta, palette::orange, palette::blue};
  for (int i = 0; i < 3; ++i) {
    sh::heartPath(cr, cx + (i - 1) * h * 1.05, cy - h / 2 + (i == 1 ? -h * 0.3 : 0), h);
    sh::fill(cr, colours[static_cast<std::size_t>(i)]);
  }
}

// One star, one heart: the sign beside each box of the writing page, centred on (cx, cy).
using Mark = std::function<void(cairo_t*, double cx, double cy)>;

void star(cairo_t* cr, double cx, double cy) {
  sh::starPath(cr, cx, cy, 6.5, 2.9);
  sh::fill(cr, palette::orange);
}

void heart(cairo_t* cr, double cx, double cy) {
  sh::heartPath(cr, cx, cy - 5, 10);
  sh::fill(cr, palette::magenta);
}

// The motif in the top right corner, beside the heading.
void cornerMotif(Sketch& s, const Motif& motif) {
  const double w = s.width();
  s.paint([w, motif](cairo_t* cr) { motif(cr, w - 30, 28, 30); });
}

struct ReadingText {
  std::string heading;
  std::vector<std::string> paragraphs;
  std::string tipsHeading;
  std::vector<std::string> tips;
};

void drawReading(Sketch& s, const ReadingText& text, const Motif& motif) {
  ExercisePage page(s);
  cornerMotif(s, motif);
  page.setHeadingRoom(44);
  page.heading(text.heading);
  page.skip(2);
  for (const std::string& p : text.paragraphs) page.paragraph(p);
  if (!text.tips.empty()) {
    page.skip(8);
    page.subheading(text.tipsHeading);
    for (const std::string& tip : text.tips) page.bullet(tip);
  }
  page.finish();
  // Room left under a short text holds the motif once more, larger, so the page does not end
  // in an empty panel.
  const double bottom = s.height() - 2 - ExercisePage::kMargin;
  if (bottom - page.cursor() >= kRoomForMotif) {
    const double cx = s.width() / 2.0, cy = (page.cursor() + bottom) / 2 + 4;
    s.paint([cx, cy, motif](cairo_t* cr) { motif(cr, cx, cy, 48); });
  }
}

// Where the panel of the writing page ends: a little below the last frame, and clear of the
// mark-done text that reaches up from the picture's bottom.
double writingPanelHeight(const Sketch& s) {
  const double height = kBoxY[2] + kBoxH + kMat - kPictureTop + kPanelBelowLastMat;
  const double textHeight = s.textHeight(kMarkDoneText, "FS Me", kMarkDoneSize, kMarkDoneWidth);
  const double textTop = s.height() + kMarkDoneCentreBelow - textHeight / 2;
  if (height + kGapAboveMarkDone > textTop)
    throw std::runtime_error("the panel runs into the mark-done text by " +
                             std::to_string(height + kGapAboveMarkDone - textTop) + " units");
  return height;
}

// The writing page: the task above the frames and a frame under each box.
void drawWriting(Sketch& s, const std::string& heading, const std::string& task, const Mark& mark) {
  // The motif stands beside each box here, so the heading has the full width.
  ExercisePage page(s, writingPanelHeight(s));
  page.heading(heading);
  page.paragraph(task);
  if (page.cursor() > kIntroBottom) throw std::runtime_error("the task runs into the first box");

  for (double boxY : kBoxY) {
    const double x = kBoxX - kPictureX, y = boxY - kPictureTop;
    s.paint([x, y, mark](cairo_t* cr) {
      // A soft mat around the box, then the box's own place, on which the native box lies.
      sh::roundedRectPath(cr, x - kMat, y - kMat, kBoxW + 2 * kMat, kBoxH + 2 * kMat, 7);
      sh::fillPreserve(cr, kMatFill);
      sh::stroke(cr, kMatEdge, 1);
      sh::roundedRectPath(cr, x, y, kBoxW, kBoxH, 4);
      sh::fill(cr, palette::white);
      // A small sign in the margin beside the box.
      mark(cr, x + kBoxW + 11.5, y + kBoxH / 2);
    });
  }
}

const ReadingText kCountyIntro = {
    "Count your blessings",
    {"Als je ziek bent, gaat er veel aandacht naar wat moeilijk is. Dat is heel begrijpelijk.",
     "Bij deze oefening kijk je even naar wat er óók is: de dingen waar je "
     "dankbaar voor bent. Groot of klein.",
     "Een vriendin die even langskwam. Een kop thee in de zon. Een nacht waarin je goed "
     "sliep.",
     "‘Count your blessings’ is Engels. Het betekent zoiets als: tel "
     "wat er goed is in je leven. Je staat er even bij stil en schrijft het op.",
     "Het kost je maar een paar minuten, op een moment dat het jou uitkomt."},
    "",
    {}};

const ReadingText kCountyInfo = {
    "Waarom dit kan helpen",
    {"Zorgen en pijn vallen vanzelf op. Fijne momenten glippen vaak snel weg.",
     "Als je opschrijft waar je dankbaar voor bent, geef je die momenten een plekje. Veel "
     "mensen merken dat ze er daarna wat vaker op letten.",
     "Moeilijke gevoelens hoeven niet weg. Ze mogen er zijn. Dit is een klein tegenwicht, "
     "naast alles wat zwaar is."},
    "Tips",
    {"Kies een vast moment, bijvoorbeeld ’s\u00a0avonds voor het slapen.",
     "Klein is goed genoeg: een warm bad, een lief berichtje, de geur van koffie.",
     "Schrijf erbij waarom je er dankbaar voor bent. Zo beleef je het nog even opnieuw.",
     "Lukt het een dag niet? Dat is niet erg. Probeer het een andere keer."}};

const ReadingText kDrieIntro = {
    "Drie positieve dingen",
    {"Elke dag gaan er dingen goed. In een zware tijd merk je dat niet altijd op.",
     "Bij deze oefening schrijf je aan het eind van de dag drie dingen op die goed gingen.",
     "Dat mogen heel gewone dingen zijn. Een fijne wandeling. Een arts die de tijd voor je "
     "nam. Samen lachen met je kind.",
     "Zo sluit je de dag af met iets goeds. Het kost je maar een paar minuten."},
    "",
    {}};

const ReadingText kDrieInfo = {
    "Waarom dit kan helpen",
    {"Ons hoofd onthoudt zorgen beter dan fijne momenten. Dat is heel gewoon.",
     "Als je opschrijft wat er goed ging, zie je het beter. Veel mensen vinden het prettig om "
     "de dag zo af te sluiten.",
     "Je hoeft niet te doen alsof alles goed gaat. Ook op een moeilijke dag mag je kijken "
     "naar wat wél lukte."},
    "Tips",
    {"Probeer het een week lang elke avond. Kijk dan hoe het voor je voelt.",
     "Schrijf er kort bij waarom het goed ging, of wat jij er zelf aan deed.",
     "Weet je even niets? Denk aan iets wat je zag, hoorde, proefde of voelde.",
     "Iets kleins telt net zo goed als iets groots."}};

}  // namespace

void addWritingExercisePictures(PictureRegistry& registry) {
  registry.add(
      {"images/countyb_a.png", 311, 382, [](Sketch& s) { drawReading(s, kCountyIntro, stars); }});
  registry.add(
      {"images/countyb_b.png", 303, 516, [](Sketch& s) { drawReading(s, kCountyInfo, stars); }});
  registry.add({"images/countyb_c.png", 304, 467, [](Sketch& s) {
                  drawWriting(s, "Waar ben je dankbaar voor?",
                              "Schrijf één, twee of drie dingen op. Tik op een vak om te "
                              "beginnen.",
                              star);
                }});
  registry.add(
      {"images/driepos_a.png", 303, 343, [](Sketch& s) { drawReading(s, kDrieIntro, hearts); }});
  registry.add(
      {"images/driepos_b.png", 303, 485, [](Sketch& s) { drawReading(s, kDrieInfo, hearts); }});
  registry.add({"images/driepos_c.png", 304, 464, [](Sketch& s) {
                  drawWriting(s, "Wat ging er vandaag goed?",
                              "Eén, twee of drie dingen: alles telt. Tik op een vak om te "
                              "beginnen.",
                              heart);
                }});
}

}  // namespace assets
