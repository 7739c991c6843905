#pragma once

#include <string>

#include "engine/render/CairoTypes.h"

namespace engine {

class FontSystem;
class NativeField;

// Draws one native field in content units: its white rounded background where it has one, its
// text (bullets for a secure field) or, while empty, its placeholder in grey, and the caret at
// the end of the text when it has the focus. A box wraps its text and scrolls to the caret, a
// single-line field slides its text left once the caret would pass the right edge.
class FieldPainter {
 public:
  // A single-line field centres its text between lineTop and lineBottom of inner space.
  static void paint(cairo_t* cr, const NativeField& field, const FontSystem& fonts, bool focused,
                    bool antialias, double lineTop = 0, double lineBottom = 0);
  // What the field shows of its text: the text itself, or a bullet per character when secure.
  static std::string shownText(const NativeField& field);

  static constexpr double kInset = 4;  // between the field's edge and its text
};

}  // namespace engine
