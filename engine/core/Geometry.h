/*
 * Small value types for 2D geometry and colour. Bounds grows from an empty state as points are
 * added, and Affine::map uses that to build the axis-aligned box around a transformed one. Affine
 * products read right to left, so (A * B).apply(p) equals A.apply(B.apply(p)).
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
  double x = 0;
  double y = 0;
};

struct Bounds {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  // While this is true the four edges carry no meaning: the first point replaces them, so the
  // origin is not drawn into the box.
  bool empty = true;

  double width() const { return empty ? 0 : xMax - xMin; }
  double height() const { return empty ? 0 : yMax - yMin; }
  void add(Point p) {
    if (empty) {
      xMin = xMax = p.x;
      yMin = yMax = p.y;
      empty = false;
      return;
    }
    xMin = std::min(xMin, p.x);
    xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y);
    yMax = std::max(yMax, p.y);
  }
  void add(const Bounds& b) {
    if (b.empty) return;
    add(Point{b.xMin, b.yMin});
    add(Point{b.xMax, b.yMax});
  }
  bool contains(Point p) const {
    return !empty && p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax;
  }
  // Strict comparisons, unlike contains(): boxes spanning x 0..10 and 10..20 share an edge but do
  // not intersect.
  bool intersects(const Bounds& o) const {
    return !empty && !o.empty && xMin < o.xMax && o.xMin < xMax && yMin < o.yMax && o.yMin < yMax;
  }
};

// 2D affine map: (x, y) -> (a x + c y + e, b x + d y + f), the same layout cairo uses.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // this after other: apply other first.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
  }
  double determinant() const { return a * d - b * c; }
  Affine inverse() const {
    double det = determinant();
    // A map that flattens the plane has no inverse; the all-zero result sends every point to the
    // origin.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone after the linear part: with scale 2 and e = 10, ia is 0.5 and the new e
    // is -5, so 30 maps back to 10.
    return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
  }
  Bounds map(const Bounds& r) const {
    Bounds out;
    if (r.empty) return out;
    // All four corners are needed, because under rotation any of them can become an extreme.
    out.add(apply({r.xMin, r.yMin}));
    out.add(apply({r.xMax, r.yMin}));
    out.add(apply({r.xMin, r.yMax}));
    out.add(apply({r.xMax, r.yMax}));
    return out;
  }
  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine rotateDegrees(double deg) {
    // Exact quarter turns keep pixel-aligned pictures pixel-aligned.
    double r = std::fmod(deg, 360.0);
    // fmod keeps the sign of deg, so -90 becomes 270 here and still reaches the exact case below.
    if (r < 0) r += 360.0;
    if (r == 0) return {};
    if (r == 90) return {0, 1, -1, 0, 0, 0};
    if (r == 180) return {-1, 0, 0, -1, 0, 0};
    if (r == 270) return {0, -1, 1, 0, 0, 0};
    double rad = deg * M_PI / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    return {cs, sn, -sn, cs, 0, 0};
  }
};

struct Color {
  double r = 0, g = 0, b = 0;  // 0..255
  double a = 1;                // 0..1
};

}  // namespace engine
