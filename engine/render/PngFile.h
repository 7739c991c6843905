#pragma once

#include <span>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// Whether the bytes begin with the PNG signature.
bool isPng(std::span<const unsigned char> bytes);

// Decodes a PNG into a new cairo surface, or nothing. The size in its header is checked against
// the picture budget before any pixel memory is taken.
cairo_surface_t* decodePng(std::span<const unsigned char> bytes);

}  // namespace engine
