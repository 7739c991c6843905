// The mood meter's pictures: its two reading pages ("hoegaathet_a", "hoegaathet_b" with the
// link to the self-test), the scale with its ten steps, the ball, the block under the
// circumstances box and the frame around the mood history graph.
//
// The app lays things over these pictures at fixed page places (with the content top at page
// y 90), so each is drawn at its page place less the picture's corner: the self-test zone at
// (218, 381) over page 2 at (5, 90); the steps at x 42 + 27 k on the line of the ball's centre,
// page y 204, over the scale at (13, 90); the box at (25, 345) 270 x 130 over the block at
// (15, 299); the graph's window over the frame at (20, 90).

#include <cairo.h>

#include <algorithm>
#include <array>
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

constexpr double kContentTop = 90;

// The self-test zone on page 2, in the picture.
constexpr int kLinkX = 218 - 5, kLinkY = 381 - 90, kLinkW = 65, kLinkH = 20;

// The scale: its ten steps and the line of the ball's centre, in the picture.
constexpr int kSteps = 10;
constexpr double kScaleX = 13;
constexpr double kFirstStep = 42 - kScaleX, kStepGap = 27;
constexpr double kBallLine = 204 - kContentTop;

// The box under which the block draws its frame, in the picture.
constexpr double kBoxX = 25 - 15, kBoxY = 345 - (kContentTop + 189 + 20);
constexpr double kBoxW = 270, kBoxH = 130;

// The graph's window in the frame: the white graph from page (25, 170) to (295, 425).
constexpr double kWindowX = 25 - 20, kWindowY = 170 - kContentTop;
constexpr double kWindowW = 270, kWindowH = 255;

const engine::Color kLow{122, 140, 172};
const engine::Color kSand{238, 222, 196};
const engine::Color kNote = palette::lighter(palette::brown, 0.25);

// The colour of a step from low (1) to high (10): a quiet grey blue through the app's blue and
// a warm sand to its orange (never through the green that blue and orange mix to).
engine::Color stepColour(int step) {
  const std::array<engine::Color, 4> stops = {kLow, palette::blue, kSand, palette::orange};
  const double t = (step - 1) / double(kSteps - 1) * (stops.size() - 1);
  const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(t), stops.size() - 2);
  const double f = t - static_cast<double>(i);
  const engine::Color& a = stops[i];
  const engine::Color& b = stops[i + 1];
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1};
}

double stepX(int step) {
  return kFirstStep + kStepGap * (step - 1);
}

// A round face whose mouth goes from a frown (-1) to a smile (1).
void face(cairo_t* cr, double cx, double cy, double r, const engine::Color& colour, double mood) {
  sh::circle(cr, cx, cy, r);
  sh::fill(cr, colour);
  const engine::Color ink = palette::darker(palette::brown, 0.1);
  for (double side : {-1.0, 1.0}) {
    sh::circle(cr, cx + side * r * 0.36, cy - r * 0.22, r * 0.12);
    sh::fill(cr, ink);
  }
  const double mouthY = cy + r * 0.36;
  const double bend = mood * r * 0.32;
  cairo_move_to(cr, cx - r * 0.42, mouthY - bend / 2);
  cairo_curve_to(cr, cx - r * 0.15, mouthY + bend / 2, cx + r * 0.15, mouthY + bend / 2,
                 cx + r * 0.42, mouthY - bend / 2);
  sh::stroke(cr, ink, std::max(1.2, r * 0.14));
}

double moodOf(int step) {
  return -1 + 2 * (step - 1) / double(kSteps - 1);
}

// A row of faces from low to high, centred on the picture, for the foot of a reading page.
void faceRow(Sketch& s, double cy) {
  const double w = s.width();
  s.paint([w, cy](cairo_t* cr) {
    const std::array<int, 5> steps = {1, 3, 5, 8, 10};
    const double gap = 34, r = 12;
    const double x0 = w / 2 - gap * 2;
    for (std::size_t i = 0; i < steps.size(); ++i)
      face(cr, x0 + gap * static_cast<double>(i), cy, r, stepColour(steps[i]), moodOf(steps[i]));
  });
}

// Page 1: what the mood meter is.
void drawIntroduction(Sketch& s) {
  ExercisePage page(s);
  page.heading("Hoe gaat het met je?");
  page.skip(2);
  page.paragraph(
      "Met de stemmingsmeter houd je bij hoe je je voelt. Elke dag, of wanneer het "
      "jou uitkomt.");
  page.paragraph(
      "Je geeft je stemming een cijfer van 1 tot 10. Een 1 is een heel zware dag, een "
      "10 een heel goede dag.");
  page.paragraph(
      "Wil je er iets bij vertellen? Dan schrijf je kort op wat er speelde. Dat hoeft "
      "niet.");
  page.paragraph("Onder ‘Grafiek’ zie je daarna hoe je je de afgelopen tijd voelde.");
  page.finish(56);
  faceRow(s, s.height() - 2 - ExercisePage::kMargin - 16);
}

// Page 2: why it can help and how it goes, with the link to the self-test under its zone.
void drawInformation(Sketch& s) {
  ExercisePage page(s);
  page.heading("Waarom dit kan helpen");
  page.paragraph(
      "Je stemming wisselt. Op een zware dag lijkt het soms alsof het altijd zo "
      "blijft.");
  page.paragraph(
      "Als je bijhoudt hoe het gaat, zie je ook de betere dagen. Misschien merk je "
      "wat jou goed doet.");
  page.subheading("Zo doe je het");
  page.bullet("Kies onder ‘Invullen’ een cijfer: sleep het bolletje of tik op de schaal.");
  page.bullet("Schrijf erbij wat er speelde, als je wilt.");
  page.bullet("Tik op ‘opslaan’.");
  // The link stands in a soft panel of its own, with its question beside it.
  const double panelTop = kLinkY - 14, panelBottom = kLinkY + kLinkH + 14;
  if (page.cursor() > panelTop - 6) throw std::runtime_error("the text runs into the link");
  const double w = s.width();
  s.paint([w, panelTop, panelBottom](cairo_t* cr) {
    sh::roundedRectPath(cr, ExercisePage::kMargin - 6, panelTop, w - 2 * ExercisePage::kMargin + 12,
                        panelBottom - panelTop, 8);
    sh::fill(cr, palette::lighter(palette::blue, 0.75));
  });
  s.text("Wil je weten hoe het de laatste week met je ging?", "FS Me", 12.5, palette::brown,
         ExercisePage::kMargin, panelTop + 7, kLinkX - ExercisePage::kMargin - 8);
  Sketch link = s.part(kLinkX, kLinkY, kLinkW, kLinkH);
  drawLabelButton(link, "moodtest", {palette::magenta, palette::white}, false);

  page.moveTo(panelBottom + 14);
  page.note("Blijf je je somber voelen? Praat er dan over met je huisarts of je zorgteam.");
  page.finish(60);
  faceRow(s, s.height() - 2 - ExercisePage::kMargin - 16);
}

// The scale of the entry page: a line of ten steps from low to high, with a face over each
// step and its number under it.
void drawScale(Sketch& s) {
  exercisePanel(s);
  s.text("Hoe voel je je nu?", "FSMe-Bold", 16, palette::magenta, ExercisePage::kMargin, 10);
  s.text("Sleep het bolletje of tik op een cijfer.", "FS Me", 11.5, kNote, ExercisePage::kMargin,
         33);
  s.paint([](cairo_t* cr) {
    for (int step = 1; step <= kSteps; ++step)
      face(cr, stepX(step), 70, 9.5, stepColour(step), moodOf(step));
    // The line the ball runs on, coloured from low to high.
    const double x0 = stepX(1), x1 = stepX(kSteps);
    std::vector<sh::GradientStop> stops;
    for (int step = 1; step <= kSteps; ++step)
      stops.push_back({(step - 1) / double(kSteps - 1), stepColour(step)});
    cairo_save(cr);
    sh::roundedRectPath(cr, x0 - 5, kBallLine - 4, x1 - x0 + 10, 8, 4);
    cairo_clip(cr);
    sh::horizontalGradient(cr, x0 - 5, kBallLine - 4, x1 - x0 + 10, 8, stops);
    cairo_restore(cr);
    for (int step = 1; step <= kSteps; ++step) {
      sh::circle(cr, stepX(step), kBallLine, 5);
      sh::fillPreserve(cr, palette::white);
      sh::stroke(cr, stepColour(step), 2);
    }
  });
  LabelStyle number;
  number.size = 12;
  number.colour = palette::brown;
  for (int step = 1; step <= kSteps; ++step)
    s.label(std::to_string(step), number, stepX(step) - 12, 136, 24, 16);
  LabelStyle end;
  end.font = "FS Me";
  end.size = 11;
  end.colour = kNote;
  end.align = engine::TextAlign::Left;
  s.label("heel zwaar", end, stepX(1) - 10, 157, 90, 16);
  end.align = engine::TextAlign::Right;
  s.label("heel goed", end, stepX(kSteps) + 10 - 90, 157, 90, 16);
}

// The ball: a magenta marble with a white rim and a soft light on it.
void drawBall(Sketch& s) {
  s.paint([](cairo_t* cr) {
    const double c = 18.5;
    sh::circle(cr, c, c + 1, 16.5);
    sh::fill(cr, palette::withAlpha(palette::shadow, 0.22));
    sh::circle(cr, c, c, 16);
    sh::fill(cr, palette::white);
    sh::circle(cr, c, c, 13.5);
    sh::fill(cr, palette::magenta);
    sh::circle(cr, c - 4.5, c - 5, 4.5);
    sh::fill(cr, palette::withAlpha(palette::white, 0.45));
  });
}

// The block under the circumstances box: a question above the box's frame; the save row lies
// over its lower part.
void drawCircumstances(Sketch& s) {
  exercisePanel(s);
  auto heading = s.text("Wat speelt er op dit moment?", "FSMe-Bold", 15, palette::magenta,
                        ExercisePage::kMargin, 12);
  if (12 + heading->measuredHeight() > kBoxY - 4)
    throw std::runtime_error("the question runs into the box");
  s.paint([](cairo_t* cr) {
    const double mat = 3;
    sh::roundedRectPath(cr, kBoxX - mat, kBoxY - mat, kBoxW + 2 * mat, kBoxH + 2 * mat, 7);
    sh::fillPreserve(cr, palette::lighter(palette::blue, 0.7));
    sh::stroke(cr, palette::lighter(palette::blue, 0.35), 1);
    sh::roundedRectPath(cr, kBoxX, kBoxY, kBoxW, kBoxH, 4);
    sh::fill(cr, palette::white);
  });
}

// The frame around the graph: a white panel with its heading above an open window through
// which the bars and the axis show.
void drawGraphFrame(Sketch& s) {
  const double w = s.width(), h = s.height();
  s.paint([w, h](cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    sh::roundedRectPath(cr, 0, 0, w, h, 10);
    cairo_rectangle(cr, kWindowX, kWindowY, kWindowW, kWindowH);
    sh::fill(cr, palette::white);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, kWindowX - 0.5, kWindowY - 0.5, kWindowW + 1, kWindowH + 1);
    sh::stroke(cr, palette::panelEdge, 1);
  });
  s.text("Jouw stemming", "FSMe-Bold", 16, palette::magenta, ExercisePage::kMargin, 12);
  auto note = s.text("Tik op een staaf om die dag te bekijken.", "FS Me", 11.5, kNote,
                     ExercisePage::kMargin, 38, w - 2 * ExercisePage::kMargin);
  if (38 + note->measuredHeight() > kWindowY - 4)
    throw std::runtime_error("the heading runs into the graph");
}

}  // namespace

void addMoodmeterPictures(PictureRegistry& registry) {
  registry.add({"images/hoegaathet_a.png", 305, 368, drawIntroduction});
  registry.add({"images/hoegaathet_b.png", 303, 456, drawInformation});
  registry.add({"images/background_moodmeter.png", 296, 189, drawScale});
  registry.add({"images/moodmeter_bol.png", 37, 37, drawBall});
  registry.add({"images/hoegaathet_c2.png", 290, 233, drawCircumstances});
  registry.add({"images/hoegaathet_d.png", 281, 341, drawGraphFrame});
}

}  // namespace assets
