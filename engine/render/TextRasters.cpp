/*
 * Caches texts as 8-bit coverage masks, so that one standing still need not have its glyphs drawn
 * again. get makes a mask only when the same object asked with the same key in the frame before;
 * until then it returns null and the caller draws the layout itself. endFrame advances the frame
 * number this rests on and trims the cache. Colour is supplied when painting, so it is no part of
 * the key.
 */
#include "engine/render/TextRasters.h"

#include <cairo.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

TextRaster::~TextRaster() {
  // pixels is a view of the mask's memory, so it goes first.
  if (pixels) pixman_image_unref(pixels);
  if (mask) cairo_surface_destroy(mask);
}

std::size_t TextRaster::bytes() const {
  return static_cast<std::size_t>(cairo_image_surface_get_stride(mask)) *
         static_cast<std::size_t>(cairo_image_surface_get_height(mask));
}

void TextRaster::paint(cairo_t* cr, int atX, int atY) const {
  cairo_mask_surface(cr, mask, atX + x, atY + y);
}

void TextRaster::paint(pixman_image_t* target, int atX, int atY, pixman_image_t* source) const {
  pixman_image_composite32(PIXMAN_OP_OVER, source, pixels, target, 0, 0, 0, 0, atX + x, atY + y,
                           cairo_image_surface_get_width(mask),
                           cairo_image_surface_get_height(mask));
}

std::size_t TextRasters::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>()(k.layout);
  for (double v : {k.scale, k.fx, k.fy}) h = h * 1000003u ^ std::hash<double>()(v);
  return h;
}

std::unique_ptr<TextRaster> TextRasters::make(const TextLayout& layout, double scale, double fx,
                                              double fy) {
  const Bounds& ink = layout.ink();
  if (ink.empty) return nullptr;
  // The ink's pixels with the origin at (fx, fy), and one more all round for the antialiasing.
  const int x0 = static_cast<int>(std::floor(fx + ink.xMin * scale)) - 1;
  const int y0 = static_cast<int>(std::floor(fy + ink.yMin * scale)) - 1;
  // With fx 0.25, scale 2 and ink from -1 to 10, x0 is -3 and x1 is 22, a mask 25 wide.
  const int x1 = static_cast<int>(std::ceil(fx + ink.xMax * scale)) + 1;
  const int y1 = static_cast<int>(std::ceil(fy + ink.yMax * scale)) + 1;
  if (1LL * (x1 - x0) * (y1 - y0) > kMaxPixels) return nullptr;
  auto raster = std::make_unique<TextRaster>();
  raster->mask = cairo_image_surface_create(CAIRO_FORMAT_A8, x1 - x0, y1 - y0);
  if (cairo_surface_status(raster->mask) != CAIRO_STATUS_SUCCESS) return nullptr;
  raster->x = x0;
  raster->y = y0;
  cairo_t* cr = cairo_create(raster->mask);
  // Set before the scale, so the shift is in pixels.
  cairo_translate(cr, fx - x0, fy - y0);
  cairo_scale(cr, scale, scale);
  cairo_set_source_rgb(cr, 0, 0, 0);
  layout.draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(raster->mask);
  raster->pixels = pixman_image_create_bits(
      PIXMAN_a8, x1 - x0, y1 - y0,
      reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(raster->mask)),
      cairo_image_surface_get_stride(raster->mask));
  return raster;
}

const TextRaster* TextRasters::get(const void* object, const std::shared_ptr<TextLayout>& layout,
                                   double scale, double x, double y) {
  if (!layout) return nullptr;
  // Only the fraction of the position counts: 12.25 and 40.25 share a raster, and a move by whole
  // pixels still counts as standing still.
  const Key key{layout.get(), scale, x - std::floor(x), y - std::floor(y)};
  Seen& seen = seen_[object];
  const bool stoodStill = seen.frame + 1 == frame_ && seen.key == key;
  seen = {key, frame_};
  auto it = entries_.find(key);
  // The key holds a bare address, which a new layout may reuse after the old one is freed.
  if (it != entries_.end() && it->second.source.expired()) {
    bytes_ -= it->second.raster ? it->second.raster->bytes() : 0;
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    if (!stoodStill) return nullptr;
    Entry e;
    e.source = layout;
    // A null result is stored too, so a text that is too large is not tried again each frame.
    e.raster = make(*layout, scale, key.fx, key.fy);
    bytes_ += e.raster ? e.raster->bytes() : 0;
    it = entries_.emplace(key, std::move(e)).first;
  }
  it->second.lastDrawn = frame_;
  return it->second.raster.get();
}

void TextRasters::endFrame(std::size_t budgetBytes) {
  ++frame_;
  // Tidied now and then, not every frame: a hit checks that its layout still lives.
  if (frame_ % kTidyEvery != 0 && bytes_ <= budgetBytes) return;
  // frame_ has already advanced, so objects seen in the frame just ended stay.
  std::erase_if(seen_, [&](const auto& entry) { return entry.second.frame + 1 < frame_; });
  auto bytesOf = [](const Entry& e) { return e.raster ? e.raster->bytes() : 0; };
  std::erase_if(entries_, [&](auto& entry) {
    if (!entry.second.source.expired()) return false;
    bytes_ -= bytesOf(entry.second);
    return true;
  });
  if (bytes_ > budgetBytes) {
    std::vector<std::pair<unsigned long long, Key>> order;
    for (const auto& [key, e] : entries_) order.push_back({e.lastDrawn, key});
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [drawn, key] : order) {
      // Oldest go first. Rasters used in the frame just ended are kept even over budget, or they
      // would be remade at once.
      if (bytes_ <= budgetBytes || drawn + 1 == frame_) break;
      auto it = entries_.find(key);
      bytes_ -= bytesOf(it->second);
      entries_.erase(it);
    }
  }
}

}  // namespace engine
