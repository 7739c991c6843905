#pragma once

#include <string>

#include "assets/generator/PictureRegistry.h"
#include "assets/generator/Sketch.h"

// The one look of the app's labelled buttons: a soft capsule with a darker lip and its Dutch
// label; the pressed look is one shade darker and sunk onto its lip.
namespace assets {

struct ButtonLook {
  engine::Color fill;
  engine::Color label;
};

void drawLabelButton(Sketch& s, const std::string& label, const ButtonLook& look, bool pressed);
// Registers stem + "-1.png" (plain) and stem + "-2.png" (pressed).
void addLabelButton(PictureRegistry& registry, const std::string& stem, int width, int height,
                    const std::string& label, const ButtonLook& look);

}  // namespace assets
