// The post card's frame and the loader that stands in for a photo until it arrives.

#include <cairo.h>

#include <cmath>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"
#include "assets/generator/Sketch.h"
#include "assets/pictures/Families.h"
#include "assets/pictures/FeedCard.h"

namespace assets {

namespace {

namespace sh = shapes;
namespace fc = feedcard;

// The frame lies over the picture area (273 x 225 at 15,6) and the author's thumbnail (46 x 46
// at 22,192): both show through its open windows. The thumbnail sits in a white ring on the
// lower left corner of the picture; the name and the date go on the white below it, the
// reaction icons across the picture's lower right edge.
void drawPostFrame(Sketch& s) {
  s.paint([](cairo_t* cr) {
    fc::body(cr);
    // A hairline around the picture window keeps its edge crisp on a pale photo.
    sh::roundedRectPath(cr, fc::kWindowX - 0.5, fc::kWindowY - 0.5, fc::kWindowW + 1,
                        fc::kWindowH + 1, fc::kWindowRadius + 0.5);
    sh::fill(cr, palette::panelEdge);
    fc::clear(cr, fc::kWindowX, fc::kWindowY, fc::kWindowW, fc::kWindowH, fc::kWindowRadius);
    // The thumbnail's ring, with a soft shadow on the picture.
    sh::roundedRectPath(cr, 18, 189, 54, 54, 11);
    sh::fill(cr, palette::withAlpha(palette::shadow, 0.18));
    sh::roundedRectPath(cr, 18, 188, 54, 54, 11);
    sh::fill(cr, palette::white);
    fc::clear(cr, 22, 192, 46, 46, 8);
    // A quiet line under the name and the date closes the card.
    sh::line(cr, 30, 289, 273, 289, palette::lighter(palette::blue, 0.75), 1);
  });
}

// A translucent disc with a small picture in it, and a ring of dots that reads as waiting.
void drawPhotoLoader(Sketch& s) {
  const double c = s.width() / 2.0;
  s.paint([c](cairo_t* cr) {
    sh::circle(cr, c, c, c - 1);
    sh::fill(cr, palette::withAlpha(palette::white, 0.55));
    // A little landscape: a frame, a hill and a sun.
    sh::roundedRectPath(cr, c - 13, c - 10, 26, 20, 3);
    sh::fillPreserve(cr, palette::withAlpha(palette::white, 0.8));
    sh::stroke(cr, palette::darker(palette::blue, 0.25), 2);
    cairo_move_to(cr, c - 12, c + 9);
    cairo_line_to(cr, c - 4, c);
    cairo_line_to(cr, c + 2, c + 5);
    cairo_line_to(cr, c + 6, c + 2);
    cairo_line_to(cr, c + 12, c + 9);
    cairo_close_path(cr);
    sh::fill(cr, palette::blue);
    sh::circle(cr, c + 6, c - 4, 2.8);
    sh::fill(cr, palette::orange);
    const int dots = 10;
    for (int i = 0; i < dots; ++i) {
      const double a = -M_PI / 2 + i * 2 * M_PI / dots;
      sh::circle(cr, c + (c - 7) * std::cos(a), c + (c - 7) * std::sin(a), 2.6);
      sh::fill(cr, palette::withAlpha(palette::magenta, 0.2 + 0.8 * (dots - i) / dots));
    }
  });
}

}  // namespace

void addFeedPictures(PictureRegistry& registry) {
  registry.add({"images/post_groot.png", 303, 309, drawPostFrame});
  registry.add({"images/moodwall_laden.png", 65, 65, drawPhotoLoader});
}

}  // namespace assets
