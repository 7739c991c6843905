#pragma once

#include <span>
#include <string>

#include "engine/render/CairoTypes.h"
#include "engine/render/Picture.h"

namespace engine {

class Canvas;

// Saves the canvas as a JPEG through a part file, so a reader never sees half a picture.
bool writeJpeg(const Canvas& canvas, const std::string& path, int quality);

// Whether the bytes begin with a JPEG's start-of-image marker.
bool isJpeg(std::span<const unsigned char> bytes);

// Decodes a JPEG into a new cairo surface, or nothing. The size in its header is checked against
// the picture budget (Picture::kMaxPixels) before any pixel memory is taken. It is decoded
// scaled down by the smallest of the library's scaling factors that still covers the shown
// size, and never holds more pixels than a picture may (Picture::kMaxShownPixels). CMYK is
// converted, and a picture that lacks only its end marker is read whole.
cairo_surface_t* decodeJpeg(std::span<const unsigned char> bytes, ShownSize shown = {});

}  // namespace engine
