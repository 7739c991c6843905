/*
 * Sets a link's text at the left of its box and rules a line under it in the same darkened blue.
 */
#include "assets/pictures/Links.h"

#include "assets/generator/Palette.h"

namespace assets {

void drawLink(Sketch& s, const std::string& text, double x, double y, double w, double h) {
  const engine::Color colour = palette::darker(palette::blue, 0.35);
  LabelStyle style;
  style.font = "FS Me";
  style.size = 12;
  style.minSize = 10;
  style.colour = colour;
  style.align = engine::TextAlign::Left;
  // The label comes first because the underline follows its measured size, so a short text gets a
  // short line.
  auto label = s.label(text, style, x, y, w, h);
  // Just under the letters' baseline.
  const double underlineY = label->y() + label->measuredHeight() * 0.85;
  s.line({{label->x(), underlineY}, {label->x() + label->measuredWidth(), underlineY}},
         palette::withAlpha(colour, 0.7), 1);
}

}  // namespace assets
