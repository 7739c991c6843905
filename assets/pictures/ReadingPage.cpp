#include "assets/pictures/ReadingPage.h"

#include <cairo.h>

#include <tuple>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/pictures/ExerciseEmblems.h"
#include "assets/pictures/ExercisePage.h"

namespace assets {

namespace {

namespace sh = shapes;

constexpr double kCornerEmblem = 30;
constexpr double kHeadingRoom = 44;
constexpr double kClosingEmblem = 48;
constexpr double kRoomForClosingEmblem = 64;
constexpr double kThoughtIndent = 16;
const engine::Color kThoughtColour = palette::lighter(palette::brown, 0.3);

// The panel runs on over the seam: square corners there, and no shadow under a first part.
void joinPanel(Sketch& s, PanelJoin join) {
  const double w = s.width(), h = s.height();
  if (join == PanelJoin::First)
    s.paint([w, h](cairo_t* cr) { sh::fillRect(cr, 0, h - 12, w, 12, palette::white); });
  if (join == PanelJoin::Last)
    s.paint([w](cairo_t* cr) { sh::fillRect(cr, 0, 0, w, 12, palette::white); });
}

// A thought in grey after a small cloud, and under it the helpful one in bold after a heart.
void drawThought(Sketch& s, ExercisePage& page, const ReadingBlock& block) {
  const double margin = ExercisePage::kMargin;
  const double width = s.width() - 2 * margin - kThoughtIndent;
  page.skip(12);
  double y = page.cursor();
  const double cloudY = y + 9;
  s.paint([margin, cloudY](cairo_t* cr) {
    for (auto [dx, dy, r] : {std::tuple{3.0, 1.0, 3.2}, {7.5, -1.0, 4.0}, {11.5, 1.2, 3.0}}) {
      sh::circle(cr, margin + dx, cloudY + dy, r);
      sh::fill(cr, palette::lighter(palette::blue, 0.35));
    }
  });
  y +=
      s.text("‘" + block.text + "’", "FS Me", 13, kThoughtColour, margin + kThoughtIndent, y, width)
          ->measuredHeight();
  y += 3;
  const double heartTop = y + 4;
  s.paint([margin, heartTop](cairo_t* cr) {
    sh::heartPath(cr, margin + 7, heartTop, 10);
    sh::fill(cr, palette::magenta);
  });
  y += s.text(block.answer, "FSMe-Bold", 13.5, palette::brown, margin + kThoughtIndent, y, width)
           ->measuredHeight();
  page.skip(y - page.cursor());
}

}  // namespace

void paintEmblem(Sketch& s, const std::string& id, double cx, double cy, double size) {
  s.paint([id, cx, cy, size](cairo_t* cr) {
    emblems::draw(cr, id, cx, cy, size,
                  {palette::magenta, palette::lighter(palette::magenta, 0.88), palette::orange});
  });
}

void drawReadingPage(Sketch& s, const std::string& emblemId, const ReadingBlocks& blocks,
                     PanelJoin join) {
  ExercisePage page(s);
  joinPanel(s, join);
  const double w = s.width();
  bool firstHeading = true;
  for (const ReadingBlock& block : blocks) {
    switch (block.kind) {
      case ReadingBlock::Kind::Heading:
        // The emblem stands beside the first heading of a page.
        if (firstHeading) {
          paintEmblem(s, emblemId, w - 30, page.cursor() + 12, kCornerEmblem);
          page.setHeadingRoom(kHeadingRoom);
        }
        if (!firstHeading) page.skip(10);
        page.heading(block.text);
        page.setHeadingRoom(0);
        page.skip(2);
        firstHeading = false;
        break;
      case ReadingBlock::Kind::Subheading:
        page.skip(8);
        page.subheading(block.text);
        break;
      case ReadingBlock::Kind::Paragraph:
        page.paragraph(block.text);
        break;
      case ReadingBlock::Kind::Bullet:
        page.bullet(block.text);
        break;
      case ReadingBlock::Kind::Note:
        page.skip(4);
        page.note(block.text);
        break;
      case ReadingBlock::Kind::Thought:
        drawThought(s, page, block);
        break;
    }
  }
  page.finish();
  // Room left under a short text holds the emblem once more, larger, so the page does not end
  // in an empty panel; a page that runs on into the next one leaves it to that one.
  const double bottom = s.height() - 2 - ExercisePage::kMargin;
  if (join != PanelJoin::First && bottom - page.cursor() >= kRoomForClosingEmblem) {
    paintEmblem(s, emblemId, w / 2.0, (page.cursor() + bottom) / 2 + 4, kClosingEmblem);
  }
}

}  // namespace assets
