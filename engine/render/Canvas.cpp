/*
 * Owns one cairo image surface from construction to destruction and lends out its bytes; pixels()
 * flushes first, so that drawing cairo still holds back is in memory before a reader walks it by
 * stride().
 */
#include "engine/render/Canvas.h"

#include <cairo.h>

namespace engine {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Canvas::~Canvas() {
  cairo_surface_destroy(surface_);
}

int Canvas::stride() const {
  return cairo_image_surface_get_stride(surface_);
}

const unsigned char* Canvas::pixels() const {
  cairo_surface_flush(surface_);
  return cairo_image_surface_get_data(surface_);
}

bool Canvas::writePng(const std::string& path) const {
  return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace engine
