#pragma once

#include <vector>

#include "engine/render/CairoTypes.h"
#include "engine/render/PixelBox.h"

namespace engine {

// Which parts of a picture are drawn at all and which are wholly opaque, in tiles: see-through
// parts are never blended, and opaque ones may hide what lies beneath them.
struct PictureCoverage {
  static constexpr int kTile = 16;

  bool opaque = false;
  // Boxes (in the part's pixels) holding every pixel that is not wholly transparent, and boxes
  // of wholly opaque pixels.
  std::vector<PixelBox> drawn;
  std::vector<PixelBox> solid;
  // The drawn boxes that are not wholly opaque.
  std::vector<PixelBox> mixed;

  // Of the part of an image surface (premultiplied ARGB32, or RGB24: opaque).
  static PictureCoverage of(cairo_surface_t* surface, const PixelBox& part);
};

}  // namespace engine
