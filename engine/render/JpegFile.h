#pragma once

#include <string>

namespace engine {

class Canvas;

// Saves the canvas as a JPEG through a part file, so a reader never sees half a picture.
bool writeJpeg(const Canvas& canvas, const std::string& path, int quality);

}  // namespace engine
