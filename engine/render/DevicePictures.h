#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/CairoTypes.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureCoverage.h"
#include "engine/render/PixelBox.h"

namespace engine {

// A picture, or a part of one (a sheet's frame), at the pixel size it is drawn at: resampled
// once with a good filter, so that frames copy it 1:1; with the parts that are see-through
// marked (its coverage, in the part's pixels), so that those are never blended and the opaque
// ones can hide what lies beneath.
struct DevicePicture : PictureCoverage {
  cairo_surface_t* surface = nullptr;  // the resampled copy, or the source itself when 1:1
  bool ownsSurface = false;
  int x = 0, y = 0;  // where the part starts in the surface
  int width = 0, height = 0;

  DevicePicture() = default;
  ~DevicePicture();
  DevicePicture(const DevicePicture&) = delete;
  DevicePicture& operator=(const DevicePicture&) = delete;

  // Copies it 1:1 with its top-left corner at device pixel (x, y); cr's matrix is the identity.
  void paint(cairo_t* cr, int atX, int atY, double alpha) const;
};

// The device-pixel copies of the pictures a renderer draws. A copy lives while its source
// does, within a budget of bytes (least recently drawn go first); a picture whose drawn size
// changes from frame to frame (a zoom, a size animation) is not copied until it stands still.
class DevicePictures {
 public:
  // Larger sizes are drawn directly, never copied.
  static constexpr long long kMaxPixels = 4096LL * 4096;

  DevicePictures() = default;
  DevicePictures(const DevicePictures&) = delete;
  DevicePictures& operator=(const DevicePictures&) = delete;

  // The part (in source pixels) of the picture at w x h device pixels, as drawn for the given
  // object; null when it is to be drawn directly this time.
  const DevicePicture* get(const void* object, const PicturePtr& picture, const PixelBox& part,
                           int w, int h);
  // Ends a frame: drops the copies whose source is gone and, beyond the budget, the least
  // recently drawn ones.
  void endFrame(std::size_t budgetBytes);
  std::size_t bytes() const { return bytes_; }

  // Makes the copy (exposed for tests).
  static std::unique_ptr<DevicePicture> make(const Picture& picture, const PixelBox& part, int w,
                                             int h);

 private:
  struct Key {
    const Picture* picture;
    PixelBox part;
    int w, h;
    bool operator==(const Key& o) const {
      return picture == o.picture && part.x0 == o.part.x0 && part.y0 == o.part.y0 &&
             part.x1 == o.part.x1 && part.y1 == o.part.y1 && w == o.w && h == o.h;
    }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::weak_ptr<const Picture> source;
    std::unique_ptr<DevicePicture> copy;
    std::size_t bytes = 0;
    unsigned long long lastDrawn = 0;
  };
  struct Size {
    int w, h;
  };

  std::unordered_map<Key, Entry, KeyHash> entries_;
  // The size each object was drawn at in the frame before and in this one.
  std::unordered_map<const void*, Size> before_, now_;
  unsigned long long frame_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace engine
