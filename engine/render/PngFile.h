#pragma once

#include <span>

#include "engine/render/CairoTypes.h"

namespace engine {

// Whether the bytes begin with the PNG signature.
bool isPng(std::span<const unsigned char> bytes);

// Decodes a PNG into a new cairo surface, or nothing. The size in its header is checked against
// the pixels a picture may hold (Picture::kMaxShownPixels) before any pixel memory is taken.
cairo_surface_t* decodePng(std::span<const unsigned char> bytes);

}  // namespace engine
