#pragma once

#include <string>

#include "assets/generator/Sketch.h"

// The one look of the box a page picture draws under a native field, and of its label; and of
// the white area under a multi-line text box.
namespace assets {

// The box at (x, y), w x h in the picture's own units, and left of it, from labelX to 6 units
// before the box, its label in bold brown, centred on the first 20 units of the box.
void drawFieldBox(Sketch& s, double x, double y, double w, double h, const std::string& label,
                  double labelX);

// A white box with a soft shadow and a thin brown edge over the whole picture, for a native
// text box without a background of its own to lie over.
void drawTextArea(Sketch& s, double radius);

}  // namespace assets
