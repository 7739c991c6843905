/*
 * Paints a cairo surface in one solid colour and saves it as a PNG in the chosen temporary
 * directory, creating the folders above it first.
 */
#include "support/DisplayFixture.h"

#include <cairo.h>

namespace enginetest {

void DisplayFixture::writePng(engine::Dir dir, const std::string& name, int w, int h) {
  auto path = dirs.file(name, dir);
  std::filesystem::create_directories(path.parent_path());
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
}

}  // namespace enginetest
