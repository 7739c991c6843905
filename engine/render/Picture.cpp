/*
 * Reads PNG or JPEG bytes into a picture that owns its cairo surface, then shrinks it towards the
 * size it is drawn at. decodeFile loads the bytes and hands them to decode, which picks a decoder
 * by signature and passes the result through fitted. A file that cannot be opened, or bytes no
 * decoder accepts, give null; a shrink that cannot get its surface keeps the larger picture.
 */
#include "engine/render/Picture.h"

#include <cairo.h>

#include <algorithm>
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

const PictureCoverage& Picture::coverage() const {
  // Threads that arrive while the first is still scanning wait here, so none sees half-filled
  // boxes.
  std::call_once(coverageOnce_, [this] {
    coverage_ = PictureCoverage::of(surface_, {0, 0, width_, height_});
  });
  return coverage_;
}

// The width test comes first and keeps the division from zero. Rounding down loses nothing: with a
// budget of 1920000, width 1601 allows a height of 1199.
bool withinPictureBudget(long long width, long long height, long long budget) {
  // Divided, not multiplied: a hostile header's sizes would overflow the product.
  return width > 0 && height > 0 && width <= budget && height <= budget / width;
}

PicturePtr Picture::decode(std::span<const unsigned char> bytes, ShownSize shown) {
  cairo_surface_t* surface = nullptr;
  if (isPng(bytes)) {
    surface = decodePng(bytes);
  } else if (isJpeg(bytes)) {
    surface = decodeJpeg(bytes, shown);
  }
  if (surface == nullptr) return nullptr;
  // JPEG scaling has only fixed steps and PNG has none, so the surface may still be larger than
  // shown.
  return fitted(std::make_shared<Picture>(surface), shown);
}

PicturePtr Picture::decodeFile(const std::filesystem::path& path, ShownSize shown) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  return decode(bytes, shown);
}

PicturePtr Picture::fitted(PicturePtr picture, ShownSize shown) {
  if (!picture || shown.natural() ||
      (picture->pixelWidth() <= shown.width && picture->pixelHeight() <= shown.height))
    return picture;
  // Never enlarged: a side already within the shown size keeps its pixels.
  const int w = std::min(shown.width, picture->pixelWidth());
  const int h = std::min(shown.height, picture->pixelHeight());
  cairo_surface_t* source = picture->surface();
  cairo_surface_t* s = cairo_image_surface_create(cairo_image_surface_get_format(source), w, h);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return picture;
  }
  cairo_t* cr = cairo_create(s);
  // Each side has its own factor: 1000 x 300 shown at 500 x 400 becomes 500 x 300.
  cairo_scale(cr, static_cast<double>(w) / picture->pixelWidth(),
              static_cast<double>(h) / picture->pixelHeight());
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  // Without padding, the filter would blend transparent pixels from outside the source into the
  // edges.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return std::make_shared<Picture>(s);
}

}  // namespace engine
