#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/render/CairoTypes.h"

namespace engine {

// A decoded picture: a cairo image surface (premultiplied ARGB32) and its pixel size.
class Picture {
 public:
  // A picture whose header claims more pixels than this counts as no picture: a phone's photo
  // has about 12 million, and a hostile file must not make the app reserve gigabytes.
  static constexpr long long kMaxPixels = 4096LL * 4096;
  // The most pixels a decoded picture holds, more than a phone's screen shows of one picture:
  // a larger JPEG is decoded smaller with the library's scaling, and a larger PNG, which
  // cannot be, counts as no picture. So a feed of large pictures stays small in memory.
  static constexpr long long kMaxShownPixels = 1600LL * 1200;

  explicit Picture(cairo_surface_t* surface);  // takes ownership
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // PNG or JPEG bytes, told apart by their content, never by a file name. The header is read
  // first: anything else, anything damaged and anything over kMaxPixels gives nothing.
  static std::shared_ptr<const Picture> decode(std::span<const unsigned char> bytes);
  static std::shared_ptr<const Picture> decodeFile(const std::filesystem::path& path);

  cairo_surface_t* surface() const { return surface_; }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }

 private:
  cairo_surface_t* surface_;
  int width_;
  int height_;
};

using PicturePtr = std::shared_ptr<const Picture>;

// Whether a picture of this size has at most budget pixels.
bool withinPictureBudget(long long width, long long height, long long budget);

}  // namespace engine
