#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/core/Geometry.h"
#include "engine/render/CairoTypes.h"
#include "engine/render/FontSystem.h"

typedef union pixman_image pixman_image_t;

namespace engine {

// A text's glyph coverage at device pixels, to be painted in any colour.
struct TextRaster {
  cairo_surface_t* mask = nullptr;   // A8
  pixman_image_t* pixels = nullptr;  // the same bytes, for painting without a context
  int x = 0, y = 0;                  // the mask's top-left from the whole pixel of the origin
  TextRaster() = default;
  ~TextRaster();
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;

  std::size_t bytes() const;
  // Paints the coverage in the current source with the origin's whole pixel at (atX, atY); cr's
  // matrix is the identity.
  void paint(cairo_t* cr, int atX, int atY) const;
  // The same onto a target image with nothing clipped, in a solid source, without the
  // context's set-up for each text: the way most texts of a frame are painted.
  void paint(pixman_image_t* target, int atX, int atY, pixman_image_t* source) const;
};

// The rasters of the texts a renderer draws upright. A text that stands at the same place
// within a pixel as in the frame before is drawn from its raster, one composite instead of its
// glyphs one by one; a text that moves by fractions of a pixel (a glide) is drawn directly,
// since its raster would be made for one frame only. The glyphs land where they would: the
// raster is made at the same fraction of a pixel. A raster lives while its layout does, within
// a budget of bytes.
class TextRasters {
 public:
  // Larger texts are always drawn directly.
  static constexpr long long kMaxPixels = 1024LL * 512;

  TextRasters() = default;
  TextRasters(const TextRasters&) = delete;
  TextRasters& operator=(const TextRasters&) = delete;

  // The raster of the object's layout with its origin at device point (x, y) at that scale;
  // null when it is to be drawn directly this time.
  const TextRaster* get(const void* object, const std::shared_ptr<TextLayout>& layout, double scale,
                        double x, double y);
  // Ends a frame: drops the rasters whose layout is gone and, beyond the budget, the least
  // recently drawn ones.
  void endFrame(std::size_t budgetBytes);
  std::size_t bytes() const { return bytes_; }

 private:
  struct Key {
    const TextLayout* layout;
    double scale, fx, fy;  // the fractions of a pixel of the origin
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::weak_ptr<TextLayout> source;
    std::unique_ptr<TextRaster> raster;
    unsigned long long lastDrawn = 0;
  };
  static std::unique_ptr<TextRaster> make(const TextLayout& layout, double scale, double fx,
                                          double fy);

  static constexpr unsigned long long kTidyEvery = 32;
  // Where an object stood last, by layout and fraction of a pixel, and in which frame.
  struct Seen {
    Key key{};
    unsigned long long frame = 0;
  };

  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::unordered_map<const void*, Seen> seen_;
  // From 1, so that no object counts as seen in the frame before the first.
  unsigned long long frame_ = 1;
  std::size_t bytes_ = 0;
};

}  // namespace engine
