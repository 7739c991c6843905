/*
 * Paints a field in its own coordinates into a group, then lays the group down at the field's
 * alpha. The text is measured first, because the caret's place in the layout decides how far a
 * focused field has to shift its text.
 */
#include "engine/ui/FieldPainter.h"

#include <cairo.h>

#include <algorithm>

#include "engine/render/CairoShapes.h"
#include "engine/render/FontSystem.h"
#include "engine/ui/NativeField.h"

namespace engine {

namespace {

const Color kBackground{255, 255, 255, 1};
const Color kBorder{204, 204, 204, 1};
const Color kPlaceholder{178, 178, 178, 1};
constexpr double kRadius = 5;

}  // namespace

std::string FieldPainter::shownText(const NativeField& field) {
  if (!field.isSecure()) return field.text();
  std::string out;
  // Counts only bytes that start a UTF-8 character: a two-byte letter such as é gives one bullet,
  // since its second byte has the form 10xxxxxx.
  for (char c : field.text())
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) out += "\u2022";
  return out;
}

void FieldPainter::paint(cairo_t* cr, const NativeField& field, const FontSystem& fonts,
                         bool focused, bool antialias, double lineTop, double lineBottom) {
  const double w = field.width(), h = field.height();
  if (w <= 0 || h <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, field.x(), field.y());
  // Drawn whole, then laid down at the field's alpha, so overlapping parts do not add up.
  cairo_push_group(cr);

  const Bounds box = boxOf(0, 0, w, h);
  if (field.hasBackground()) {
    cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    roundedRectPath(cr, box, kRadius);
    setSourceColor(cr, kBackground);
    // The path is kept for the border's stroke.
    cairo_fill_preserve(cr);
    setSourceColor(cr, kBorder);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Clips only after the border is drawn, since half of its stroke lies outside the field's edge.
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);

  const bool isBox = field.kind() == FieldKind::Box;
  const bool showsPlaceholder = field.text().empty() && !field.placeholder().empty();
  TextStyle style;
  style.text = showsPlaceholder ? field.placeholder() : shownText(field);
  style.font = field.font().name;
  style.size = field.font().size;
  // A box narrower than its insets still gets a width of 1: w = 6 would give 6 - 8 = -2.
  style.width = isBox ? std::max(1.0, w - 2 * kInset) : 0;
  auto layout = fonts.layout(style);
  if (layout) {
    // The caret stands after the text; in front of a placeholder while the text is empty.
    const Bounds caret = layout->caretAt(showsPlaceholder ? 0 : style.text.size());
    double tx = kInset, ty = 0;
    if (isBox) {
      ty = kInset;
      // With h = 60 and a caret bottom at 70, the text moves up by 70 - 52 = 18, to ty = -14,
      // which puts the caret's bottom at 56, just inside the inset.
      if (focused) ty -= std::max(0.0, caret.yMax - (h - 2 * kInset));
    } else {
      // With h = 30, lineTop = 4, lineBottom = 0 and a layout 16 high, ty is 4 + 10 / 2 = 9.
      ty = lineTop + (h - lineTop - lineBottom - layout->height()) / 2;
      if (focused) tx -= std::max(0.0, caret.xMax - (w - 2 * kInset));
    }
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    setSourceColor(cr, showsPlaceholder ? kPlaceholder : field.textColor());
    layout->draw(cr);
    cairo_restore(cr);
    if (focused && field.isEditable()) {
      setSourceColor(cr, field.textColor());
      cairo_rectangle(cr, tx + caret.xMin, ty + caret.yMin, 1, caret.height());
      cairo_fill(cr);
    }
  }

  // Popping the group also ends the clip set inside it, so the outer half of the border is not cut
  // off here.
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, field.alpha());
  cairo_restore(cr);
}

}  // namespace engine
