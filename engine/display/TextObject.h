#pragma once

#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/render/FontSystem.h"

namespace engine {

struct TextSpec {
  std::string text;
  std::string font;
  double size = 13;
  Color color{0, 0, 0, 1};
  double width = 0;   // 0: one line
  double height = 0;  // > 0: fixed height, clipped
  TextAlign align = TextAlign::Left;
  // With a width and a height: the text ends at the last whole line that fits, with "…" where
  // some was left out, instead of a line cut through by the clip.
  bool endsAtWholeLine = false;
};

// A text, laid out at once so its measured size is known when it is made.
class TextObject : public DisplayObject {
 public:
  TextObject(Display& display, TextSpec props);
  // The layout style a text of these properties is laid out in.
  static TextStyle styleOf(const TextSpec& props);

  const std::string& text() const { return props_.text; }
  void setText(std::string text);
  const TextSpec& textSpec() const { return props_; }
  const Color& color() const { return props_.color; }
  void setColor(const Color& c);
  void setSize(double size);

  // The box: the wrap width (or the measured width of one line) by the fixed height (or the
  // measured height).
  double width() const override;
  double height() const override;
  double measuredWidth() const;
  double measuredHeight() const;
  const std::shared_ptr<TextLayout>& layout() const { return layout_; }

 private:
  void relayout();
  TextSpec props_;
  std::shared_ptr<TextLayout> layout_;
};

}  // namespace engine
