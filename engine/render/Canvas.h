#pragma once

#include <string>

#include "engine/render/CairoTypes.h"

namespace engine {

// The one pixel buffer a frame is drawn into: premultiplied ARGB32, device pixels.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const;
  const unsigned char* pixels() const;
  cairo_surface_t* surface() const { return surface_; }
  bool writePng(const std::string& path) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
};

}  // namespace engine
