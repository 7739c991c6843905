/*
 * Paints a white panel and sets text down it in call order. The page object keeps a cursor that
 * each text method moves on by the measured height, and a flag that drops the gap above the next
 * block after a heading or a jump. The check at the end has to follow the last text.
 */
#include "assets/pictures/ExercisePage.h"

#include <cairo.h>

#include <stdexcept>

#include "assets/generator/Palette.h"
#include "assets/generator/Shapes.h"

namespace assets {

namespace {

namespace sh = shapes;

constexpr double kBodySize = 14;
constexpr double kParagraphGap = 10;
constexpr double kBulletIndent = 14;
const engine::Color kNote = palette::lighter(palette::brown, 0.25);

}  // namespace

void exercisePanel(Sketch& s) {
  // The shadow takes the picture's last 2 units.
  exercisePanel(s, s.height() - 2);
}

void exercisePanel(Sketch& s, double panelHeight) {
  const double w = s.width();
  s.paint([w, panelHeight](cairo_t* cr) {
    // The shadow goes first, so the panel hides all but its lowest 2 units.
    sh::roundedRectPath(cr, 1, 2, w - 2, panelHeight, 10);
    sh::fill(cr, palette::withAlpha(palette::shadow, 0.12));
    sh::roundedRectPath(cr, 0, 0, w, panelHeight, 10);
    sh::fill(cr, palette::white);
  });
}

void headingPanel(Sketch& s, const std::string& title, const std::string& line) {
  exercisePanel(s);
  s.text(title, "FSMe-Bold", 16, palette::magenta, ExercisePage::kMargin, 12);
  s.text(line, "FS Me", 13, palette::brown, ExercisePage::kMargin, 37);
}

ExercisePage::ExercisePage(Sketch& sketch) : ExercisePage(sketch, sketch.height() - 2) {}

ExercisePage::ExercisePage(Sketch& sketch, double panelHeight)
    : s_(sketch), panelHeight_(panelHeight) {
  exercisePanel(s_, panelHeight_);
}

// Draws at the cursor without moving it; the callers add the returned height.
double ExercisePage::textBlock(const std::string& text, const std::string& font, double size,
                               const engine::Color& colour, double x, double width) {
  return s_.text(text, font, size, colour, x, y_, width)->measuredHeight();
}

void ExercisePage::heading(const std::string& text) {
  const double width = s_.width() - 2 * kMargin - headingRoom_;
  y_ += textBlock(text, "FSMe-Bold", 17, palette::magenta, kMargin, width) + 8;
  // The 8 units just added stand in for the next block's gap: a heading 20 high from y 16 puts the
  // paragraph at 44, not 54.
  first_ = true;
}

void ExercisePage::subheading(const std::string& text) {
  if (!first_) y_ += 6;
  y_ += textBlock(text, "FSMe-Bold", 14, palette::brown, kMargin, s_.width() - 2 * kMargin) + 4;
  first_ = true;
}

void ExercisePage::paragraph(const std::string& text) {
  if (!first_) y_ += kParagraphGap;
  y_ += textBlock(text, "FS Me", kBodySize, palette::brown, kMargin, s_.width() - 2 * kMargin);
  first_ = false;
}

void ExercisePage::bullet(const std::string& text) {
  if (!first_) y_ += 6;
  // Taken before the text moves the cursor, so the dot stays beside the first line when the text
  // wraps.
  const double dotY = y_ + 9.5;
  s_.paint([dotY](cairo_t* cr) {
    sh::circle(cr, kMargin + 4, dotY, 3);
    sh::fill(cr, palette::orange);
  });
  y_ += textBlock(text, "FS Me", kBodySize, palette::brown, kMargin + kBulletIndent,
                  s_.width() - 2 * kMargin - kBulletIndent);
  first_ = false;
}

void ExercisePage::note(const std::string& text) {
  if (!first_) y_ += kParagraphGap;
  y_ += textBlock(text, "FS Me", 11.5, kNote, kMargin, s_.width() - 2 * kMargin);
  first_ = false;
}

void ExercisePage::finish(double bottomMargin) const {
  // In a picture 300 high the default panel is 298, so text may end at 282 exactly. Space added
  // after a closing heading counts too.
  const double limit = panelHeight_ - bottomMargin;
  if (y_ > limit)
    throw std::runtime_error("the text runs past the panel by " + std::to_string(y_ - limit) +
                             " units");
}

}  // namespace assets
