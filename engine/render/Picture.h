#pragma once

#include <memory>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// A decoded picture: a cairo image surface (premultiplied ARGB32) and its pixel size.
class Picture {
 public:
  explicit Picture(cairo_surface_t* surface);  // takes ownership
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  cairo_surface_t* surface() const { return surface_; }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }

 private:
  cairo_surface_t* surface_;
  int width_;
  int height_;
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace engine
