#include "engine/render/Picture.h"

#include <cairo.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/JpegFile.h"
#include "engine/render/PngFile.h"

namespace engine {

Picture::Picture(cairo_surface_t* surface)
    : surface_(surface),
      width_(cairo_image_surface_get_width(surface)),
      height_(cairo_image_surface_get_height(surface)) {}

Picture::~Picture() {
  cairo_surface_destroy(surface_);
}

bool withinPictureBudget(long long width, long long height, long long budget) {
  // Divided, not multiplied: a hostile header's sizes would overflow the product.
  return width > 0 && height > 0 && width <= budget && height <= budget / width;
}

PicturePtr Picture::decode(std::span<const unsigned char> bytes) {
  cairo_surface_t* surface = nullptr;
  if (isPng(bytes)) {
    surface = decodePng(bytes);
  } else if (isJpeg(bytes)) {
    surface = decodeJpeg(bytes);
  }
  if (surface == nullptr) return nullptr;
  return std::make_shared<Picture>(surface);
}

PicturePtr Picture::decodeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  return decode(bytes);
}

}  // namespace engine
