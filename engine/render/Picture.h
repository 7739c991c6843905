#pragma once

#include <compare>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>

#include "engine/render/CairoTypes.h"
#include "engine/render/PictureCoverage.h"

namespace engine {

// The device pixels a picture is drawn with; 0 x 0 where it is shown at its own size.
struct ShownSize {
  int width = 0;
  int height = 0;
  bool natural() const { return width <= 0 || height <= 0; }
  auto operator<=>(const ShownSize&) const = default;
};

// A decoded picture: a cairo image surface (premultiplied ARGB32) and its pixel size.
class Picture {
 public:
  // A JPEG whose header claims more pixels than this counts as no picture: a phone's photo has
  // up to 48 million, decoded scaled down as it is read, and a hostile file must not make the
  // app reserve gigabytes.
  static constexpr long long kMaxPixels = 8192LL * 8192;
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
  // A picture larger than where it is shown comes out at that size (a JPEG scaled down while
  // it is read), so it holds no more pixels than the device draws it with.
  static std::shared_ptr<const Picture> decode(std::span<const unsigned char> bytes,
                                               ShownSize shown = {});
  static std::shared_ptr<const Picture> decodeFile(const std::filesystem::path& path,
                                                   ShownSize shown = {});
  // The picture at the size it is shown, where it is larger; else the picture itself.
  static std::shared_ptr<const Picture> fitted(std::shared_ptr<const Picture> picture,
                                               ShownSize shown);

  cairo_surface_t* surface() const { return surface_; }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  // Worked out on first use, from any thread, once.
  const PictureCoverage& coverage() const;
  std::size_t bytes() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
  }

 private:
  cairo_surface_t* surface_;
  int width_;
  int height_;
  mutable std::once_flag coverageOnce_;
  mutable PictureCoverage coverage_;
};

using PicturePtr = std::shared_ptr<const Picture>;

// Whether a picture of this size has at most budget pixels.
bool withinPictureBudget(long long width, long long height, long long budget);

}  // namespace engine
