#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/CairoTypes.h"
#include "engine/ui/AlertContent.h"

namespace engine {

class FontSystem;
class TextLayout;

// Where the parts of an alert lie in content units, centred in the visible area: a white
// rounded panel with the title (magenta, bold) and the message (brown) above the buttons. Two
// short buttons stand side by side, more or longer ones one under the other.
class AlertLayout {
 public:
  AlertLayout(const AlertContent& content, const FontSystem& fonts, const Bounds& visible);

  const Bounds& panel() const { return panel_; }
  std::size_t buttonCount() const { return buttons_.size(); }
  const Bounds& button(std::size_t i) const { return buttons_[i].box; }
  // The button under a point, or -1.
  int buttonAt(Point p) const;

  // The dimmed screen, the panel, and the button at `pressed` (or none: -1) in its pressed look.
  void paint(cairo_t* cr, int pressed, bool antialias) const;

 private:
  struct Label {
    std::shared_ptr<TextLayout> text;
    Point at;
  };
  struct Button {
    Bounds box;
    Label label;
  };

  Bounds visible_;
  Bounds panel_;
  Label title_, message_;
  std::vector<Button> buttons_;
};

}  // namespace engine
