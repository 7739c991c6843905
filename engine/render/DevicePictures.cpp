/*
 * Keeps pictures resampled to the pixel size they are drawn at and paints them box by box from
 * their coverage. get() notes the object's size, looks the copy up by picture, part and size, and
 * has make() build a missing one unless the size just changed; paint() then copies it. endFrame()
 * drops copies and turns this frame's sizes into the last one's, so it must follow the frame's
 * get() calls, and a pointer from get() is not to be kept past it.
 */
#include "engine/render/DevicePictures.h"

#include <cairo.h>

#include <algorithm>
#include <functional>

namespace engine {

DevicePicture::~DevicePicture() {
  if (ownsSurface) cairo_surface_destroy(surface);
}

void DevicePicture::paint(cairo_t* cr, int atX, int atY, double alpha) const {
  if (drawn.empty()) return;
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // Shifts the surface so that the part's first pixel lands on the target: a part starting at x 32
  // and painted at 100 gets the offset 68, and 32 + 68 is 100.
  cairo_set_source_surface(cr, surface, atX - x, atY - y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  auto boxes = [&](const std::vector<PixelBox>& list) {
    for (const PixelBox& b : list)
      cairo_rectangle(cr, atX + b.x0, atY + b.y0, b.x1 - b.x0, b.y1 - b.y0);
  };
  if (alpha >= 1) {
    // Wholly opaque tiles are copied, not blended: the same pixels, without the arithmetic.
    if (!solid.empty()) {
      cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
      boxes(solid);
      cairo_fill(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    if (!mixed.empty()) {
      boxes(mixed);
      cairo_fill(cr);
    }
    return;
  }
  // A fill takes no separate alpha, so the boxes become a clip for one faded paint; the save and
  // restore keep that clip from narrowing later drawing.
  boxes(drawn);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

std::size_t DevicePictures::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>()(k.picture);
  for (int v : {k.part.x0, k.part.y0, k.part.x1, k.part.y1, k.w, k.h})
    h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

std::unique_ptr<DevicePicture> DevicePictures::make(const Picture& picture, const PixelBox& part,
                                                    int w, int h) {
  auto p = std::make_unique<DevicePicture>();
  p->width = w;
  p->height = h;
  cairo_surface_t* source = picture.surface();
  if (part.x1 - part.x0 == w && part.y1 - part.y0 == h) {
    p->surface = source;
    p->x = part.x0;
    p->y = part.y0;
  } else {
    const cairo_format_t format = cairo_image_surface_get_format(source) == CAIRO_FORMAT_RGB24
                                      ? CAIRO_FORMAT_RGB24
                                      : CAIRO_FORMAT_ARGB32;
    p->surface = cairo_image_surface_create(format, w, h);
    p->ownsSurface = true;
    cairo_t* cr = cairo_create(p->surface);
    cairo_scale(cr, static_cast<double>(w) / (part.x1 - part.x0),
                static_cast<double>(h) / (part.y1 - part.y0));
    // The scale is already set, so this offset counts in source pixels: a part from 32 to 64 drawn
    // 48 wide is scaled by 1.5, and its left edge still lands at 0.
    cairo_set_source_surface(cr, source, -part.x0, -part.y0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // Without padding, the filter would mix transparency from outside the picture into its border
    // pixels.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(p->surface);
  }
  // A picture copied 1:1 whole is worked out once for every object that shows it, and off the
  // loop where it was decoded ahead.
  const bool whole = p->surface == source && part.x0 == 0 && part.y0 == 0 &&
                     w == picture.pixelWidth() && h == picture.pixelHeight();
  static_cast<PictureCoverage&>(*p) =
      whole ? picture.coverage()
            : PictureCoverage::of(p->surface, {p->x, p->y, p->x + w, p->y + h});
  return p;
}

const DevicePicture* DevicePictures::get(const void* object, const PicturePtr& picture,
                                         const PixelBox& part, int w, int h) {
  if (!picture || w <= 0 || h <= 0 || 1LL * w * h > kMaxPixels) return nullptr;
  now_[object] = {w, h};
  const Key key{picture.get(), part, w, h};
  auto it = entries_.find(key);
  // The key holds a bare address, which a new picture may get after the old one is freed, so an
  // entry whose source is gone must not answer for it.
  if (it != entries_.end() && it->second.source.expired()) {
    bytes_ -= it->second.bytes;
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    // A size that changes from frame to frame is drawn directly until it stands still.
    auto seen = before_.find(object);
    // An object last drawn 100 wide and now 104 gets null here; at 104 again in the next frame it
    // gets its copy. One not drawn in the last frame gets it at once.
    if (seen != before_.end() && (seen->second.w != w || seen->second.h != h)) return nullptr;
    Entry e;
    e.source = picture;
    e.copy = make(*picture, part, w, h);
    // A borrowed surface counts as 0, so the budget passes it over; an own copy of 100 x 50 counts
    // 20000.
    e.bytes =
        e.copy->ownsSurface ? static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 : 0;
    bytes_ += e.bytes;
    it = entries_.emplace(key, std::move(e)).first;
  }
  it->second.lastDrawn = frame_;
  return it->second.copy.get();
}

void DevicePictures::endFrame(std::size_t budgetBytes) {
  std::erase_if(entries_, [this](auto& entry) {
    if (!entry.second.source.expired()) return false;
    bytes_ -= entry.second.bytes;
    return true;
  });
  if (bytes_ > budgetBytes) {
    std::vector<std::pair<unsigned long long, Key>> order;
    for (const auto& [key, e] : entries_)
      if (e.bytes > 0) order.push_back({e.lastDrawn, key});
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [drawn, key] : order) {
      // What this frame drew stays, or the next frame would make it again.
      if (bytes_ <= budgetBytes || drawn == frame_) break;
      auto it = entries_.find(key);
      bytes_ -= it->second.bytes;
      entries_.erase(it);
    }
  }
  before_.swap(now_);
  now_.clear();
  ++frame_;
}

}  // namespace engine
