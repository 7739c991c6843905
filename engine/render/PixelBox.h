#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Geometry.h"

namespace engine {

// A rectangle of whole device pixels: x0 <= x < x1, y0 <= y < y1.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const PixelBox&) const = default;
  long long area() const { return empty() ? 0 : 1LL * (x1 - x0) * (y1 - y0); }
  bool contains(const PixelBox& o) const {
    return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1;
  }
  bool intersects(const PixelBox& o) const {
    return o.x0 < x1 && o.x1 > x0 && o.y0 < y1 && o.y1 > y0;
  }
  PixelBox intersection(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }

  // Every pixel the box touches, grown by pad pixels.
  static PixelBox around(const Bounds& b, double pad = 0) {
    if (b.empty) return {};
    return {clampInt(std::floor(b.xMin - pad)), clampInt(std::floor(b.yMin - pad)),
            clampInt(std::ceil(b.xMax + pad)), clampInt(std::ceil(b.yMax + pad))};
  }
  // Only the pixels the box covers whole.
  static PixelBox within(const Bounds& b) {
    if (b.empty) return {};
    return {clampInt(std::ceil(b.xMin)), clampInt(std::ceil(b.yMin)), clampInt(std::floor(b.xMax)),
            clampInt(std::floor(b.yMax))};
  }

 private:
  static int clampInt(double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); }
};

}  // namespace engine
