/*
 * Sorts part of a surface into square tiles by alpha, then gathers the tiles into boxes. One scan
 * fills a grid of tile kinds, and boxesOf walks that grid once each for the drawn, solid and mixed
 * boxes. Coordinates count from the part's corner, not the surface's. Any format but ARGB32 skips
 * the scan and counts as one solid box.
 */
#include "engine/render/PictureCoverage.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// Clear has alpha 0 throughout and Solid 255 throughout; a tile holding both is Mixed.
enum class TileKind { Clear, Mixed, Solid };

// Runs of the tiles of the wanted kinds, row by row, merged down where a run has the same extent as
// one in the row above; in pixels of the part.
std::vector<PixelBox> boxesOf(const std::vector<TileKind>& tiles, int columns, int rows, int w,
                              int h, bool (*wantedKind)(TileKind)) {
  const int t = PictureCoverage::kTile;
  std::vector<PixelBox> boxes;
  // Indexes rather than pointers, since push_back may move the boxes.
  std::vector<std::size_t> open;  // boxes that reach the row above
  for (int r = 0; r < rows; ++r) {
    std::vector<std::size_t> next;
    const int y0 = r * t, y1 = std::min(h, y0 + t);
    for (int c = 0; c < columns;) {
      auto wanted = [&](int col) {
        const TileKind k = tiles[static_cast<std::size_t>(r * columns + col)];
        return wantedKind(k);
      };
      if (!wanted(c)) {
        ++c;
        continue;
      }
      int end = c;
      while (end < columns && wanted(end)) ++end;
      // The last tile may be cut short: with w 40, a run over tiles 1 and 2 spans 16 to 40, not
      // 48.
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
    // A box not extended in this row drops out, so an equal run further down starts a new box
    // instead of bridging the gap.
    open = std::move(next);
  }
  return boxes;
}

}  // namespace

PictureCoverage PictureCoverage::of(cairo_surface_t* surface, const PixelBox& part) {
  PictureCoverage c;
  const int width = part.x1 - part.x0, height = part.y1 - part.y0;
  const PixelBox whole{0, 0, width, height};
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
    c.opaque = true;
    c.drawn = c.solid = {whole};
    c.mixed.clear();
    return c;
  }
  const int t = kTile;
  // Rounded up so that a partial tile counts: width 40 gives 3 columns, the last 8 pixels wide.
  const int columns = (width + t - 1) / t, rows = (height + t - 1) / t;
  std::vector<TileKind> tiles(static_cast<std::size_t>(columns * rows));
  // Pending cairo drawing must reach memory before the pixels are read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  bool opaque = true;
  for (int r = 0; r < rows; ++r) {
    for (int col = 0; col < columns; ++col) {
      bool anyClear = false, anyDrawn = false;
      for (int y = r * t; y < std::min(height, (r + 1) * t); ++y) {
        // The stride is in bytes, so the row is found before the cast; part.x0 then steps in whole
        // pixels.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + (part.y0 + y) * stride) + part.x0;
        for (int x = col * t; x < std::min(width, (col + 1) * t); ++x) {
          const std::uint32_t a = row[x] >> 24;
          // Set by anything short of full opacity: a single pixel of alpha 128 sets both flags and
          // makes its tile Mixed.
          anyClear = anyClear || a != 0xff;
          anyDrawn = anyDrawn || a != 0;
        }
      }
      const TileKind k = !anyDrawn ? TileKind::Clear : anyClear ? TileKind::Mixed : TileKind::Solid;
      tiles[static_cast<std::size_t>(r * columns + col)] = k;
      opaque = opaque && k == TileKind::Solid;
    }
  }
  c.opaque = opaque;
  c.drawn =
      boxesOf(tiles, columns, rows, width, height, [](TileKind k) { return k != TileKind::Clear; });
  c.solid =
      boxesOf(tiles, columns, rows, width, height, [](TileKind k) { return k == TileKind::Solid; });
  c.mixed =
      boxesOf(tiles, columns, rows, width, height, [](TileKind k) { return k == TileKind::Mixed; });
  return c;
}

}  // namespace engine
