#include "engine/render/Picture.h"

#include <cairo.h>

namespace engine {

Picture::Picture(cairo_surface_t* surface)
    : surface_(surface),
      width_(cairo_image_surface_get_width(surface)),
      height_(cairo_image_surface_get_height(surface)) {}

Picture::~Picture() {
  cairo_surface_destroy(surface_);
}

}  // namespace engine
