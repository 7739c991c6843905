#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/CairoTypes.h"

namespace engine {

inline Bounds boxOf(double x, double y, double w, double h) {
  Bounds b;
  b.add(Point{x, y});
  b.add(Point{x + w, y + h});
  return b;
}

// Small drawing steps shared by the renderer, the layers painted above the scene graph and the
// picture generator.
void roundedRectPath(cairo_t* cr, const Bounds& box, double radius);
// Colour channels 0..255, its alpha multiplied by the given one.
void setSourceColor(cairo_t* cr, const Color& c, double alpha = 1);

}  // namespace engine
