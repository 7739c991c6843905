#include "engine/render/DevicePictures.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace engine {

namespace {

enum class TileKind { Clear, Mixed, Solid };

// Runs of tiles of a kind, row by row, merged down where a run has the same extent as one in
// the row above; in pixels of the part.
std::vector<PixelBox> boxesOf(const std::vector<TileKind>& tiles, int columns, int rows, int w,
                              int h, bool solidOnly) {
  const int t = DevicePictures::kTile;
  std::vector<PixelBox> boxes;
  std::vector<std::size_t> open;  // boxes that reach the row above
  for (int r = 0; r < rows; ++r) {
    std::vector<std::size_t> next;
    const int y0 = r * t, y1 = std::min(h, y0 + t);
    for (int c = 0; c < columns;) {
      auto wanted = [&](int col) {
        const TileKind k = tiles[static_cast<std::size_t>(r * columns + col)];
        return solidOnly ? k == TileKind::Solid : k != TileKind::Clear;
      };
      if (!wanted(c)) {
        ++c;
        continue;
      }
      int end = c;
      while (end < columns && wanted(end)) ++end;
      const int x0 = c * t, x1 = std::min(w, end * t);
      auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
        return boxes[i].x0 == x0 && boxes[i].x1 == x1;
      });
      if (above != open.end()) {
        boxes[*above].y1 = y1;
        next.push_back(*above);
      } else {
        boxes.push_back({x0, y0, x1, y1});
        next.push_back(boxes.size() - 1);
      }
      c = end;
    }
    open = std::move(next);
  }
  return boxes;
}

void classify(DevicePicture& p) {
  const PixelBox whole{0, 0, p.width, p.height};
  if (cairo_image_surface_get_format(p.surface) != CAIRO_FORMAT_ARGB32) {
    p.opaque = true;
    p.drawn = p.solid = {whole};
    return;
  }
  const int t = DevicePictures::kTile;
  const int columns = (p.width + t - 1) / t, rows = (p.height + t - 1) / t;
  std::vector<TileKind> tiles(static_cast<std::size_t>(columns * rows));
  cairo_surface_flush(p.surface);
  const unsigned char* data = cairo_image_surface_get_data(p.surface);
  const int stride = cairo_image_surface_get_stride(p.surface);
  bool opaque = true;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      bool anyClear = false, anyDrawn = false;
      for (int y = r * t; y < std::min(p.height, (r + 1) * t); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + (p.y + y) * stride) + p.x;
        for (int x = c * t; x < std::min(p.width, (c + 1) * t); ++x) {
          const std::uint32_t a = row[x] >> 24;
          anyClear = anyClear || a != 0xff;
          anyDrawn = anyDrawn || a != 0;
        }
      }
      const TileKind k = !anyDrawn ? TileKind::Clear : anyClear ? TileKind::Mixed : TileKind::Solid;
      tiles[static_cast<std::size_t>(r * columns + c)] = k;
      opaque = opaque && k == TileKind::Solid;
    }
  }
  p.opaque = opaque;
  p.drawn = boxesOf(tiles, columns, rows, p.width, p.height, false);
  p.solid = boxesOf(tiles, columns, rows, p.width, p.height, true);
}

}  // namespace

DevicePicture::~DevicePicture() {
  if (ownsSurface) cairo_surface_destroy(surface);
}

void DevicePicture::paint(cairo_t* cr, int atX, int atY, double alpha) const {
  if (drawn.empty()) return;
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_surface(cr, surface, atX - x, atY - y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  for (const PixelBox& b : drawn)
    cairo_rectangle(cr, atX + b.x0, atY + b.y0, b.x1 - b.x0, b.y1 - b.y0);
  if (alpha >= 1) {
    cairo_fill(cr);
    return;
  }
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
    cairo_set_source_surface(cr, source, -part.x0, -part.y0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(p->surface);
  }
  classify(*p);
  return p;
}

const DevicePicture* DevicePictures::get(const void* object, const PicturePtr& picture,
                                         const PixelBox& part, int w, int h) {
  if (!picture || w <= 0 || h <= 0 || 1LL * w * h > kMaxPixels) return nullptr;
  now_[object] = {w, h};
  const Key key{picture.get(), part, w, h};
  auto it = entries_.find(key);
  if (it != entries_.end() && it->second.source.expired()) {
    bytes_ -= it->second.bytes;
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    // A size that changes from frame to frame is drawn directly until it stands still.
    auto seen = before_.find(object);
    if (seen != before_.end() && (seen->second.w != w || seen->second.h != h)) return nullptr;
    Entry e;
    e.source = picture;
    e.copy = make(*picture, part, w, h);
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
