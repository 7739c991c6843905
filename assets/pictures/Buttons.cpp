/*
 * Draws a button's lip and face as two equal capsules with the label on top, and registers that
 * drawing once plain and once pressed. The label shares the face's offset, so both sink together.
 */
#include "assets/pictures/Buttons.h"

#include "assets/generator/Palette.h"

namespace assets {

void drawLabelButton(Sketch& s, const std::string& label, const ButtonLook& look, bool pressed) {
  const double w = s.width(), h = s.height();
  const double lip = 2;
  const double sink = pressed ? 1 : 0;
  const engine::Color face = pressed ? palette::darker(look.fill) : look.fill;
  // The lip: the same capsule one lip lower, darker, so the button sits on the page.
  s.roundedRect(1, 1 + lip, w - 2, h - 2 - lip, (h - 2 - lip) / 2, palette::darker(look.fill, 0.3));
  // At height 34 the capsule is 30 high with radius 15. Pressed, it ends at 32 and the lip at 33,
  // so one unit of lip still shows.
  s.roundedRect(1, 1 + sink, w - 2, h - 2 - lip, (h - 2 - lip) / 2, face);
  LabelStyle style;
  style.size = (h - 2 - lip) * 0.5;
  style.minSize = 9;
  style.colour = look.label;
  style.padding = h * 0.4;
  s.label(label, style, 1, 1 + sink, w - 2, h - 2 - lip);
}

void addLabelButton(PictureRegistry& registry, const std::string& stem, int width, int height,
                    const std::string& label, const ButtonLook& look) {
  for (bool pressed : {false, true}) {
    registry.add({stem + (pressed ? "-2.png" : "-1.png"), width, height,
                  [label, look, pressed](Sketch& s) { drawLabelButton(s, label, look, pressed); }});
  }
}

}  // namespace assets
