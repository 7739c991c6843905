#pragma once

#include <memory>
#include <string>

#include "engine/render/Picture.h"

namespace engine {

// A picture cut into equal frames, left to right, then top to bottom.
struct ImageSheet {
  PicturePtr picture;
  std::string source;
  int frameWidth = 0;  // in pixels of the file
  int frameHeight = 0;
  int frameCount = 0;

  int columns() const { return frameWidth > 0 ? picture->pixelWidth() / frameWidth : 0; }
};

using ImageSheetPtr = std::shared_ptr<const ImageSheet>;

}  // namespace engine
