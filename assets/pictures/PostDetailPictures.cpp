// The post-detail overlay's pictures: the masks that round the post photo and the author's
// photo, the reaction form (its background, the five toggles, the text area and "plaatsen"),
// the heading of the reactions, and the button that befriends the author.

#include <cairo.h>

#include <string>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Buttons.h"
#include "assets/pictures/Families.h"
#include "assets/pictures/FeedCard.h"
#include "assets/pictures/FieldBoxes.h"

namespace assets {

namespace {

namespace sh = shapes;

// A photo frame: the page's colour outside a rounded square, a white rim inside it and a
// rounded window, where the photo lies, through which it shows.
void drawPhotoMask(Sketch& s, double square, double radius, double window, double windowSize) {
  s.paint([=, w = s.width(), h = s.height()](cairo_t* cr) {
    sh::fillRect(cr, 0, 0, w, h, palette::background);
    // A soft shadow under the rim keeps the frame off the page.
    sh::roundedRectPath(cr, 0, 1, square, square, radius);
    sh::fill(cr, palette::withAlpha(palette::shadow, 0.16));
    sh::roundedRectPath(cr, 0, 0, square, square, radius);
    sh::fill(cr, palette::white);
    feedcard::clear(cr, window, window, windowSize, windowSize, radius - 2);
  });
}

// Behind the toggles, the text area and "plaatsen": a light panel as wide as the screen (the
// app stretches it), with a hairline above and below.
void drawFormBackground(Sketch& s) {
  s.paint([w = s.width(), h = s.height()](cairo_t* cr) {
    sh::verticalGradient(cr, 0, 0, w, h, {{0, palette::panelTop}, {1, palette::panelBottom}});
    sh::fillRect(cr, 0, 0, w, 1, palette::panelEdge);
    sh::fillRect(cr, 0, h - 1, w, 1, palette::panelEdge);
  });
}

// One reaction toggle, two cells of 64 x 48: ticked first, on a tinted cell with the icon in
// full colour and its name in magenta; unticked, the icon faded and its name in brown. The
// icons are the post cards' own, drawn before.
struct ToggleLook {
  const char* name;  // of the picture
  const char* icon;
  const char* label;
};

void drawToggleCell(Sketch& cell, const ToggleLook& look, bool ticked) {
  if (ticked) {
    cell.paint([](cairo_t* cr) {
      sh::roundedRectPath(cr, 3, 2, 58, 44, 8);
      sh::fillPreserve(cr, palette::lighter(palette::magenta, 0.88));
      sh::stroke(cr, palette::lighter(palette::magenta, 0.45), 1.2);
    });
  }
  auto icon = cell.image(std::string("images/icons/") + look.icon + ".png", 18, 4, 28, 28);
  if (!ticked) icon->setAlpha(0.45);
  LabelStyle style;
  style.font = ticked ? "FSMe-Bold" : "FS Me";
  style.size = 9;
  style.minSize = 7;
  style.colour = ticked ? palette::magenta : palette::brown;
  cell.label(look.label, style, 2, 33, 60, 13);
}

void drawToggleSheet(Sketch& s, const ToggleLook& look) {
  Sketch ticked = s.part(0, 0, 64, 48);
  drawToggleCell(ticked, look, true);
  Sketch unticked = s.part(64, 0, 64, 48);
  drawToggleCell(unticked, look, false);
}

// The heading of the reactions, on the white box of the reactions block.
void drawReactionsHeading(Sketch& s) {
  s.paint([w = s.width()](cairo_t* cr) {
    sh::line(cr, 15, 26.5, w - 15, 26.5, palette::lighter(palette::blue, 0.6), 1);
  });
  LabelStyle style;
  style.size = 14;
  style.colour = palette::magenta;
  style.align = engine::TextAlign::Left;
  s.label("Eerdere reacties", style, 15, 2, s.width() - 30, 22);
}

}  // namespace

void addPostDetailPictures(PictureRegistry& registry) {
  registry.add({"images/masker_post_foto.png", 280, 280,
                [](Sketch& s) { drawPhotoMask(s, 280, 7, 2.5, 275); }});
  registry.add({"images/masker_profiel_post.png", 89, 89,
                [](Sketch& s) { drawPhotoMask(s, 87, 7, 3, 82); }});
  registry.add({"images/background_reageren.png", 320, 173, drawFormBackground});
  // The white box the reaction box lies over (a native box 290 x 60 at 10, 5 of it).
  registry.add({"images/reageren_tekstvak.png", 310, 70, [](Sketch& s) { drawTextArea(s, 7); }});
  const ToggleLook toggles[] = {
      {"like", "icon_like", "leuk"},
      {"prikbord", "icon_prikborden", "prikbord"},
      {"sterkte", "icon_sterkte", "sterkte"},
      {"troost", "icon_troost", "troost"},
      {"schouderklopje", "icon_schouderklop", "schouderklop"},
  };
  for (const ToggleLook& look : toggles) {
    registry.add({std::string("images/reactie_sheet_") + look.name + ".png", 128, 48,
                  [look](Sketch& s) { drawToggleSheet(s, look); }});
  }
  registry.add({"images/head_vorigereacties.png", 280, 28, drawReactionsHeading});
  addLabelButton(registry, "images/buttons/plaatsen", 87, 34, "plaatsen",
                 {palette::magenta, palette::white});
  addLabelButton(registry, "images/buttons/volgen", 83, 26, "+ vriend",
                 {palette::blue, palette::white});
}

}  // namespace assets
