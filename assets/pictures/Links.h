#pragma once

#include <string>

#include "assets/generator/Sketch.h"

// The one look of a link drawn in a page picture, under an invisible zone of the page that
// opens it: blue text on the left of the zone's box, optically centred on it, underlined.
namespace assets {

void drawLink(Sketch& s, const std::string& text, double x, double y, double w, double h);

}  // namespace assets
