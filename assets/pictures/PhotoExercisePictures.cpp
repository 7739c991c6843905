// The pictures of the photo exercise ("metnieuweogen", Met nieuwe ogen): what the exercise is,
// how it goes in three steps, and the form's block with the photo square that asks for a
// photo.
//
// The block lies with its top-left corner at page (9, 89); the photo square at (22, 100),
// 268 x 268, and the text box at (25, 380), 267 x 100, lie over it, so their mats are drawn at
// those places less the block's corner. The mark-done row at page y 510 stays under the panel.

#include <cairo.h>

#include <algorithm>
#include <array>
#include <string>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/ExerciseEmblems.h"
#include "assets/pictures/ExercisePage.h"
#include "assets/pictures/Families.h"

namespace assets {

namespace {

namespace sh = shapes;

constexpr double kBlockX = 9, kBlockY = 89, kBlockW = 303, kBlockH = 433;
constexpr double kSquareX = 22, kSquareY = 100, kSquareSide = 268;
constexpr double kBoxX = 25, kBoxY = 380, kBoxW = 267, kBoxH = 100;
// The panel ends above the mark-done row.
constexpr double kPanelBottom = 500 - kBlockY;
constexpr double kMat = 3;
constexpr double kEmblemRoom = 50;
const engine::Color kMatFill = palette::lighter(palette::blue, 0.7);
const engine::Color kMatEdge = palette::lighter(palette::blue, 0.35);

emblems::Ink pageInk() {
  return {palette::brown, palette::lighter(palette::blue, 0.6), palette::orange};
}

void cornerEmblem(Sketch& s) {
  const double w = s.width();
  s.paint([w](cairo_t* cr) { emblems::draw(cr, "metnieuweogen", w - 32, 30, 40, pageInk()); });
}

void drawIntroduction(Sketch& s) {
  ExercisePage page(s);
  cornerEmblem(s);
  page.setHeadingRoom(kEmblemRoom);
  page.heading("Met nieuwe ogen");
  page.skip(2);
  page.paragraph(
      "Als je ziek bent, kan je wereld klein worden. Je dagen gaan over afspraken, "
      "behandelingen en zorgen.");
  page.paragraph(
      "Bij deze oefening kijk je met nieuwe ogen naar wat er om je heen is. Naar gewone "
      "dingen, die je misschien niet meer opvallen.");
  page.paragraph("Het licht op de muur. Een bloem in de vensterbank. De warmte van een kop thee.");
  page.paragraph("Je maakt er een foto van, of je beschrijft het in een paar woorden.");
  page.finish();
}

// Three numbered steps, each a number in an orange disc with its text beside it.
void drawHowItWorks(Sketch& s) {
  ExercisePage page(s);
  cornerEmblem(s);
  page.setHeadingRoom(kEmblemRoom);
  page.heading("In drie stappen");
  page.skip(4);
  const std::array<std::string, 3> steps = {
      "Kijk om je heen. Zoek iets alledaags dat je mooi, fijn of bijzonder vindt.",
      "Maak er een foto van, of kies er een die je al hebt. Geen foto? Beschrijf het dan in "
      "een paar woorden.",
      "Vul het in bij ‘Invullen’ en sla het op. Het komt op je prikbord, en als je wilt ook "
      "op de moodwall.",
  };
  constexpr double kDisc = 11, kTextX = ExercisePage::kMargin + 2 * kDisc + 8;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const double top = page.cursor();
    s.paint([top](cairo_t* cr) {
      sh::circle(cr, ExercisePage::kMargin + kDisc, top + kDisc, kDisc);
      sh::fill(cr, palette::orange);
    });
    s.label(std::to_string(i + 1), {.font = "FSMe-Bold", .size = 13, .colour = palette::white},
            ExercisePage::kMargin, top, 2 * kDisc, 2 * kDisc);
    const double h = s.text(steps[i], "FS Me", 14, palette::brown, kTextX, top + 2,
                            s.width() - kTextX - ExercisePage::kMargin)
                         ->measuredHeight();
    page.skip(std::max(h + 2, 2 * kDisc) + 8);
  }
  page.note("Misschien vind je het fijn om dit een paar dagen achter elkaar te doen.");
  page.finish();
}

void mat(cairo_t* cr, double x, double y, double w, double h) {
  sh::roundedRectPath(cr, x - kMat, y - kMat, w + 2 * kMat, h + 2 * kMat, 7);
  sh::fillPreserve(cr, kMatFill);
  sh::stroke(cr, kMatEdge, 1);
}

void drawBlock(Sketch& s) {
  exercisePanel(s, kPanelBottom);
  s.paint([](cairo_t* cr) {
    mat(cr, kSquareX - kBlockX, kSquareY - kBlockY, kSquareSide, kSquareSide);
    mat(cr, kBoxX - kBlockX, kBoxY - kBlockY, kBoxW, kBoxH);
  });
}

// The square before a photo is chosen: a camera and the invitation to tap.
void drawChoosePhoto(Sketch& s) {
  const double side = s.width();
  s.paint([side](cairo_t* cr) {
    sh::roundedRectPath(cr, 0, 0, side, side, 6);
    sh::fill(cr, palette::lighter(palette::blue, 0.55));
    sh::circle(cr, side / 2, side / 2 - 22, 54);
    sh::fill(cr, palette::withAlpha(palette::white, 0.6));
    emblems::draw(cr, "metnieuweogen", side / 2, side / 2 - 22, 80, pageInk());
  });
  LabelStyle invite{.font = "FSMe-Bold", .size = 15, .colour = palette::brown};
  s.label("Tik hier om een foto te kiezen", invite, 10, side - 84, side - 20, 24);
  LabelStyle hint{.font = "FS Me", .size = 13, .colour = palette::brown};
  s.label("of om er een te maken", hint, 10, side - 60, side - 20, 20);
}

}  // namespace

void addPhotoExercisePictures(PictureRegistry& registry) {
  registry.add({"images/metnieuweogen_a.png", 303, 344, drawIntroduction});
  registry.add({"images/metnieuweogen_b.png", 303, 303, drawHowItWorks});
  registry.add({"images/oefening_4_blokje_5.png", static_cast<int>(kBlockW),
                static_cast<int>(kBlockH), drawBlock});
  registry.add({"images/oefening_4_kiesfoto.png", static_cast<int>(kSquareSide),
                static_cast<int>(kSquareSide), drawChoosePhoto});
}

}  // namespace assets
