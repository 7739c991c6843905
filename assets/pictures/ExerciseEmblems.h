#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/render/CairoTypes.h"

// The flat line emblems of the eleven exercises, shared by their promo cards and their done
// pictures, so an exercise looks the same wherever it shows.
namespace assets::emblems {

struct Ink {
  engine::Color line;    // the strokes
  engine::Color soft;    // fills inside outlines
  engine::Color accent;  // one detail that stands out
};

// The exercise's emblem, by its screen id ("ademfocus", "bodyscan", ...), centred on (cx, cy)
// in a square of the given size.
void draw(cairo_t* cr, std::string_view screenId, double cx, double cy, double size,
          const Ink& ink);

}  // namespace assets::emblems
