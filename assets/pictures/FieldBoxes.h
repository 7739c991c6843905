#pragma once

#include <string>

#include "assets/generator/Sketch.h"

// The one look of the box a page picture draws under a native field, and of its label.
namespace assets {

// The box at (x, y), w x h in the picture's own units, and left of it, from labelX to 6 units
// before the box, its label in bold brown, centred on the first 20 units of the box.
void drawFieldBox(Sketch& s, double x, double y, double w, double h, const std::string& label,
                  double labelX);

}  // namespace assets
