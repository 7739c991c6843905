/*
 * Turns a display tree into pixels by way of a flat list of leaves. The tree is walked in paint
 * order into items_, the list is then read from the top down to hide or cut what opaque items
 * cover, pixels nothing opaque covers are cleared to black, and the rest is drawn from the bottom
 * up. Items refer to clips_ and pieces_ by index, so the three vectors belong together until the
 * next drawTree empties them. render also sets target_, a pixman view of the canvas's own memory,
 * which lets texts and opaque rectangles bypass cairo; captureJpeg leaves it null and draws
 * through the context.
 */
#include "engine/render/Renderer.h"

#include <cairo.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/display/Group.h"
#include "engine/display/ImageObject.h"
#include "engine/display/LineObject.h"
#include "engine/display/RectObject.h"
#include "engine/display/SheetImageObject.h"
#include "engine/display/TextObject.h"
#include "engine/render/CairoShapes.h"
#include "engine/render/Canvas.h"
#include "engine/render/JpegFile.h"

namespace engine {

namespace {

// Room around a group's bounds for what its leaves draw beyond their boxes (strokes, glyphs).
constexpr double kGroupPad = 32;
// A partly covered rectangle, or a picture mostly covered, is drawn in at most this many
// pieces, or whole.
constexpr std::size_t kMaxPieces = 64;
// What drawing a piece costs beyond its pixels, in pixels filled (measured): through the
// context, and filled straight into the frame's pixels.
constexpr long long kPixelsPerPiece = 8192;
constexpr long long kPixelsPerDirectPiece = 256;
// How far ahead a plain rectangle looks for others of its colour to fill with it.
constexpr std::size_t kJoinLookAhead = 32;

// Replaces the context's matrix instead of multiplying into it, so m must be the full
// local-to-pixel transform. The fields follow cairo's order: x' = a*x + c*y + e.
void setMatrix(cairo_t* cr, const Affine& m) {
  cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.e, m.f};
  cairo_set_matrix(cr, &cm);
}

// No rotation, skew or mirroring, so a box maps to an axis-aligned box with its corners in the
// same order. The two scales may differ.
bool upright(const Affine& m) {
  return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
}

// Allows for rounding in the matrix products: 99.9999999 counts as whole, 100.001 does not.
bool whole(double v) {
  return std::abs(v - std::round(v)) < 1e-6;
}

// Scales the pixelW by pixelH part at (sx, sy) into a w by h box at the origin. The clip and
// matrix stay changed, so the caller must save and restore the context.
void paintPicture(cairo_t* cr, cairo_surface_t* surface, double sx, double sy, double w, double h,
                  double pixelW, double pixelH, double alpha) {
  if (pixelW <= 0 || pixelH <= 0 || w <= 0 || h <= 0) return;
  cairo_rectangle(cr, 0, 0, w, h);
  // cairo_paint has no bounds of its own; without the clip the rest of the surface, such as a
  // sheet's other frames, would be painted too.
  cairo_clip(cr);
  cairo_scale(cr, w / pixelW, h / pixelH);
  cairo_set_source_surface(cr, surface, -sx, -sy);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  // Bilinear sampling at the surface's edge would otherwise mix in transparent pixels and fade the
  // border.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(cr, alpha);
}

// The picture a leaf shows and the part of it (in its pixels), if it shows one.
bool pictureOf(const DisplayObject& obj, PicturePtr& picture, PixelBox& part) {
  if (obj.kind() == ObjectKind::Image) {
    picture = static_cast<const ImageObject&>(obj).picture();
    if (!picture) return false;
    part = {0, 0, picture->pixelWidth(), picture->pixelHeight()};
    return true;
  }
  if (obj.kind() == ObjectKind::Sheet) {
    const auto& sheet = static_cast<const SheetImageObject&>(obj).sheet();
    if (!sheet || sheet->columns() <= 0 || !sheet->picture) return false;
    // Frames count from 1. With 4 columns, frame 6 has index 5, which is column 1 and row 1.
    const int index = static_cast<const SheetImageObject&>(obj).frame() - 1;
    const int sx = (index % sheet->columns()) * sheet->frameWidth;
    const int sy = (index / sheet->columns()) * sheet->frameHeight;
    picture = sheet->picture;
    part = {sx, sy, sx + sheet->frameWidth, sy + sheet->frameHeight};
    return true;
  }
  return false;
}

// How far beyond its box a leaf may draw, in pixels.
double padOf(const DisplayObject& obj, const Affine& m) {
  // The longer of the two mapped axes, so a stroke is allowed for in full under uneven scaling. A
  // stroke of width 4 at scale 2 gives a pad of 1 + 4 = 5 pixels.
  const double scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  switch (obj.kind()) {
    case ObjectKind::Rect:
    case ObjectKind::RoundedRect: {
      const auto& r = static_cast<const RectObject&>(obj);
      return 1 + (r.stroke() ? r.strokeWidth() * scale / 2 : 0);
    }
    case ObjectKind::Line:
      return 1 + static_cast<const LineObject&>(obj).strokeWidth() * scale / 2;
    case ObjectKind::Text:
      return 2 + static_cast<const TextObject&>(obj).textSpec().size * scale * 0.3;
    default:
      return 1;
  }
}

long long areaOf(const std::vector<PixelBox>& boxes) {
  long long total = 0;
  for (const PixelBox& b : boxes) total += b.area();
  return total;
}

}  // namespace

// One group's clip, chained to the enclosing one by its index in clips_ (-1 for none). outer may
// be too large and serves to cull; inner may be too small and serves to decide what surely covers.
struct Renderer::ClipRegion {
  int parent;
  Affine m;
  Bounds local;
  PixelBox outer;  // every pixel it lets through
  PixelBox inner;  // pixels it lets through whole (empty unless upright)
};

// One leaf ready to draw, with its ancestors' transforms and alphas multiplied in. object is
// borrowed from the tree, so the tree must not change while the list is in use.
struct Renderer::Item {
  const DisplayObject* object;
  Affine m;
  double alpha;
  int clip;
  PixelBox box;                            // every pixel it may touch
  const DevicePicture* picture = nullptr;  // copied 1:1 with its corner at pixel (px, py)
  int px = 0, py = 0;
  PixelBox exactRect;  // a plain rectangle on whole pixels: the pixels it fills
  bool plainRect = false;
  // Pieces of a plain rectangle or a picture left uncovered; -1: whole.
  int firstPiece = 0, pieceCount = -1;
  bool hidden = false;
  bool joined = false;  // filled with an earlier rectangle of its colour
};

// Defined here because the vectors of Item and ClipRegion need the complete types, which the
// header only declares.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::render(const Group& root, Canvas& canvas, const Viewport& viewport,
                      const std::vector<OverlayPainter*>& overlays) {
  cairo_t* cr = cairo_create(canvas.surface());
  antialias_ = viewport.antialias;
  targetSurface_ = canvas.surface();
  // Shares the canvas's memory instead of copying it, so it must be released before the canvas
  // goes. The stride is in bytes.
  target_ = pixman_image_create_bits(
      PIXMAN_a8r8g8b8, canvas.width(), canvas.height(),
      reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(targetSurface_)),
      cairo_image_surface_get_stride(targetSurface_));
  drawTree(cr, root, viewport.contentToPixels(), canvas.width(), canvas.height());
  pixman_image_unref(target_);
  target_ = nullptr;
  // sources_ holds the one reference to each image that solidSource made.
  for (const auto& [colour, image] : sources_) pixman_image_unref(image);
  sources_.clear();
  // What was painted past the context is the surface's too.
  cairo_surface_mark_dirty(targetSurface_);
  targetSurface_ = nullptr;
  for (auto* painter : overlays) {
    // Each painter gets a fresh save, so a clip or matrix it leaves behind does not reach the next
    // one.
    cairo_save(cr);
    setMatrix(cr, viewport.contentToPixels());
    painter->paint(cr, viewport);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(canvas.surface());
  // The copies of a few screens' pictures stay.
  const std::size_t screen =
      static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height()) * 4;
  // For a canvas of 1000 by 500, screen is 2,000,000, so the limit here is 8,000,000 plus
  // 16,777,216 and the one for texts below is 500,000.
  pictures_.endFrame(4 * screen + (16u << 20));
  // Text rasters are a byte a pixel: a screen's worth of text.
  texts_.endFrame(screen / 4);
}

void Renderer::drawTree(cairo_t* cr, const Group& root, const Affine& toPixels, int width,
                        int height) {
  items_.clear();
  clips_.clear();
  pieces_.clear();
  stats_ = {};
  const PixelBox canvas{0, 0, width, height};
  canvas_ = canvas;
  // Must run before hideCovered, which needs the complete list to know what lies above an item.
  collect(root, toPixels, 1.0, -1, canvas);
  hideCovered(canvas);

  if (clearWhole_ || !clearPieces_.empty()) {
    stats_.cleared = true;
    // The context still has its identity matrix and no clip here, so the boxes are plain pixel
    // coordinates.
    cairo_set_source_rgb(cr, 0, 0, 0);
    if (clearWhole_) {
      cairo_paint(cr);
    } else {
      for (const PixelBox& b : clearPieces_)
        cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
      cairo_fill(cr);
    }
  }
  // Neighbouring items with the same clip share one save. A cairo clip can only shrink, so
  // changing to another means restoring the unclipped state and building the new chain from its
  // outermost group.
  int activeClip = -1;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (item.hidden || item.joined) continue;
    if (item.clip != activeClip) {
      if (activeClip >= 0) cairo_restore(cr);
      if (item.clip >= 0) {
        cairo_save(cr);
        applyClip(cr, item.clip);
      }
      activeClip = item.clip;
    }
    // Marks the later rectangles it takes as joined, which makes this loop pass over them when it
    // reaches them.
    if (joinFill(i)) {
      drawJoinedFill(cr);
    } else {
      drawItem(cr, item);
      ++stats_.drawn;
    }
  }
  if (activeClip >= 0) cairo_restore(cr);
}

// The clips must be equal because the whole fill is drawn under the first item's clip. plainRect
// implies a fill, so both can be dereferenced; the first one's opacity is checked by joinFill.
bool Renderer::joinsFill(const Item& first, const Item& other) const {
  if (!other.plainRect || other.hidden || other.joined || other.clip != first.clip ||
      other.alpha < 1)
    return false;
  const auto& a = static_cast<const RectObject&>(*first.object).fill();
  const auto& b = static_cast<const RectObject&>(*other.object).fill();
  return a->r == b->r && a->g == b->g && a->b == b->b && b->a >= 1;
}

bool Renderer::joinFill(std::size_t first) {
  const Item& head = items_[first];
  if (!head.plainRect || head.alpha < 1 ||
      static_cast<const RectObject&>(*head.object).fill()->a < 1)
    return false;
  fill_.assign(1, first);
  // A later rectangle is filled early only when nothing drawn before it in between touches it.
  between_.clear();
  // Item 5 looks at items 6 to 37 at most, which keeps the search bounded on long lists.
  const std::size_t end = std::min(items_.size(), first + 1 + kJoinLookAhead);
  for (std::size_t j = first + 1; j < end; ++j) {
    Item& other = items_[j];
    // A hidden item draws nothing, so it cannot stand in the way.
    if (other.hidden) continue;
    const bool clear = std::none_of(between_.begin(), between_.end(),
                                    [&](const PixelBox& b) { return b.intersects(other.box); });
    // With red A, blue B and red C, C joins A only if it stays clear of B; otherwise it would end
    // up under B. A joined rectangle is not added to between_, since order does not show among
    // opaque fills of one colour.
    if (clear && joinsFill(head, other)) {
      other.joined = true;
      fill_.push_back(j);
    } else {
      between_.push_back(other.box);
    }
  }
  return fill_.size() > 1;
}

void Renderer::drawJoinedFill(cairo_t* cr) {
  const Item& first = items_[fill_.front()];
  // Asking about the first is enough: the answer rests on opacity and clip, which the joined items
  // share.
  if (fillsDirectly(first)) {
    cairo_surface_flush(targetSurface_);
    const std::uint32_t pixel = opaquePixel(first);
    for (std::size_t i : fill_) {
      fillDirectly(items_[i], pixel);
      ++stats_.drawn;
    }
    cairo_surface_mark_dirty(targetSurface_);
    return;
  }
  cairo_save(cr);
  // Boxes are in pixels. The clip is unaffected, since cairo keeps it in device space.
  cairo_identity_matrix(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const Item& head = items_[fill_.front()];
  setSourceColor(cr, *static_cast<const RectObject&>(*head.object).fill(), 1);
  for (std::size_t i : fill_) {
    const Item& item = items_[i];
    // A pieceCount of -1 also makes the loop below run zero times, so an item adds either its
    // whole rectangle or its pieces.
    if (item.pieceCount < 0) {
      const PixelBox& b = item.exactRect;
      cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
    }
    for (int k = item.firstPiece; k < item.firstPiece + item.pieceCount; ++k) {
      const PixelBox& b = pieces_[static_cast<std::size_t>(k)];
      cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
    }
    ++stats_.drawn;
  }
  // Overlapping rectangles are filled once: they all run the same way round, and the default
  // winding rule fills the overlap.
  cairo_fill(cr);
  cairo_restore(cr);
}

// Goes depth first in child order, so a later item in items_ is painted above an earlier one.
// Alpha is multiplied down to the leaves, 0.5 inside 0.5 giving 0.25; a group is not blended as
// one layer, so its overlapping children show through each other.
void Renderer::collect(const DisplayObject& obj, const Affine& parent, double alpha, int clip,
                       const PixelBox& cull) {
  if (!obj.isVisible() || obj.isTouchOnly()) return;
  alpha *= obj.alpha();
  if (alpha <= 0) return;
  const Affine m = parent * obj.localTransform();
  if (obj.kind() != ObjectKind::Group) return addLeaf(obj, m, alpha, clip, cull);

  const auto& group = static_cast<const Group&>(obj);
  // Bounds are kept by the groups, so a page of cards off the buffer costs one test.
  const Bounds bounds = group.localBounds();
  if (bounds.empty || !PixelBox::around(m.map(bounds), kGroupPad).intersects(cull)) return;
  PixelBox inner = cull;
  if (const auto& c = group.clip()) {
    const Bounds onCanvas = m.map(*c);
    // parent is still the enclosing clip's index here, and inner stays empty for a turned clip, so
    // nothing under one is taken to cover anything.
    ClipRegion region{clip, m, *c, PixelBox::around(onCanvas).intersection(cull), {}};
    if (upright(m)) {
      region.inner = PixelBox::within(onCanvas);
      if (clip >= 0) region.inner = region.inner.intersection(clips_[clip].inner);
    }
    // Nothing inside can show, so the subtree is left out.
    if (region.outer.empty()) return;
    inner = region.outer;
    // Clips are only appended during the walk, so earlier indices stay valid and a parent's index
    // is below its child's.
    clips_.push_back(region);
    clip = static_cast<int>(clips_.size() - 1);
  }
  for (const auto& child : group.children()) collect(*child, m, alpha, clip, inner);
}

// Settles how a leaf can be drawn: as a picture copied 1:1, as a plain rectangle on whole pixels,
// or by default through drawLeaf. A leaf whose box is empty after culling gets no item.
void Renderer::addLeaf(const DisplayObject& obj, const Affine& m, double alpha, int clip,
                       const PixelBox& cull) {
  const Bounds local = obj.localBounds();
  Item item{&obj, m, alpha, clip, PixelBox::around(m.map(local), padOf(obj, m)).intersection(cull)};
  if (item.box.empty()) return;
  PicturePtr picture;
  PixelBox part;
  if (upright(m) && pictureOf(obj, picture, part)) {
    const double x = m.e + local.xMin * m.a, y = m.f + local.yMin * m.d;
    // Sizes are rounded to whole pixels for the 1:1 copy: a width of 15 at scale 1.5 is 22.5 and
    // becomes 23.
    const int w = static_cast<int>(std::lround(local.width() * m.a));
    const int h = static_cast<int>(std::lround(local.height() * m.d));
    if (w <= 0 || h <= 0) return;
    // Without a copy the item keeps its padded box, and drawLeaf scales the picture itself.
    if ((item.picture = pictures_.get(&obj, picture, part, w, h))) {
      item.px = static_cast<int>(std::lround(x));
      item.py = static_cast<int>(std::lround(y));
      // The corner was rounded too, so the box is taken anew from the pixels the copy will really
      // touch, without the pad.
      item.box = PixelBox{item.px, item.py, item.px + w, item.py + h}.intersection(cull);
      if (item.box.empty()) return;
    }
  }
  if (obj.kind() == ObjectKind::Rect && upright(m)) {
    const auto& r = static_cast<const RectObject&>(obj);
    const Bounds b = m.map(local);
    // With no stroke and all four edges on pixel boundaries, the fill covers each of its pixels
    // fully and needs no antialiasing.
    if (r.fill() && !(r.stroke() && r.strokeWidth() > 0) && whole(b.xMin) && whole(b.yMin) &&
        whole(b.xMax) && whole(b.yMax)) {
      item.plainRect = true;
      item.exactRect = PixelBox::within(b);
      item.box = item.exactRect.intersection(cull);
      if (item.box.empty()) return;
    }
  }
  items_.push_back(item);
}

// Walks from the top item down, so occlusion_ holds just what lies above the item being tested.
// The item itself is added last in the round, or it would hide itself.
void Renderer::hideCovered(const PixelBox& canvas) {
  occlusion_.clear();
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    Item& item = *it;
    if (occlusion_.covers(item.box)) {
      item.hidden = true;
      ++stats_.covered;
      continue;
    }
    if (item.plainRect || item.picture) {
      const PixelBox& area = item.plainRect ? item.exactRect : item.box;
      const auto pieces = occlusion_.uncovered(area, kMaxPieces);
      // Each piece costs about as much as filling kPixelsPerPiece pixels: cut only where that
      // leaves out more; a picture, whose cut is a clip, only where much of it is covered.
      const long long perPiece = fillsDirectly(item) ? kPixelsPerDirectPiece : kPixelsPerPiece;
      // A rectangle of 40,000 pixels that shows 10,000 in 2 pieces saves 30,000, more than 2 *
      // 8192, and is cut. If it showed 30,000 it would be drawn whole through the context but
      // still cut for a direct fill, where 2 pieces cost 512. A picture must also show at most
      // three quarters of its area.
      const bool cut =
          pieces &&
          area.area() - areaOf(*pieces) > perPiece * static_cast<long long>(pieces->size()) &&
          (!item.picture || 4 * areaOf(*pieces) <= 3 * area.area());
      if (cut) {
        // Kept as an index, since pieces_ may move its storage as it grows.
        item.firstPiece = static_cast<int>(pieces_.size());
        item.pieceCount = static_cast<int>(pieces->size());
        pieces_.insert(pieces_.end(), pieces->begin(), pieces->end());
      }
    }
    addOccluder(item);
  }
  // By now every opaque item is in occlusion_, so what remains of the canvas is bare background.
  // When it cannot be had as a list of pieces, the whole canvas is cleared.
  auto uncovered = occlusion_.uncovered(canvas, kMaxPieces);
  clearWhole_ = !uncovered;
  clearPieces_ = uncovered ? std::move(*uncovered) : std::vector<PixelBox>{};
}

// May add only pixels the item is sure to make fully opaque. Adding too little costs some drawing;
// adding too much would make visible items beneath vanish.
void Renderer::addOccluder(const Item& item) {
  if (item.alpha < 1) return;
  // Pixels a clip lets through only in part do not count as covered, hence inner and not outer.
  PixelBox limit = item.clip >= 0 ? clips_[item.clip].inner : item.box;
  limit = limit.intersection(item.box);
  if (limit.empty()) return;
  if (item.picture) {
    if (item.picture->opaque) {
      occlusion_.add(item.box.intersection(limit));
      return;
    }
    // Solid boxes are relative to the picture's corner: with px at 100, a box from 8 to 24 covers
    // pixels 108 to 124.
    for (const PixelBox& b : item.picture->solid)
      occlusion_.add(
          PixelBox{item.px + b.x0, item.py + b.y0, item.px + b.x1, item.py + b.y1}.intersection(
              limit));
    return;
  }
  // Not limited to plainRect: a rectangle off the pixel grid still covers the pixels wholly inside
  // it, so edges at 10.5 and 20.5 cover 11 to 20.
  if (item.object->kind() != ObjectKind::Rect || !upright(item.m)) return;
  const auto& r = static_cast<const RectObject&>(*item.object);
  if (!r.fill() || r.fill()->a < 1) return;
  occlusion_.add(PixelBox::within(item.m.map(r.localBounds())).intersection(limit));
}

// Intersects the whole chain, outermost first, each rectangle under its own group's matrix. The
// last matrix stays set, so whatever is drawn next must set its own.
void Renderer::applyClip(cairo_t* cr, int clip) {
  const ClipRegion& region = clips_[static_cast<std::size_t>(clip)];
  if (region.parent >= 0) applyClip(cr, region.parent);
  setMatrix(cr, region.m);
  cairo_rectangle(cr, region.local.xMin, region.local.yMin, region.local.width(),
                  region.local.height());
  cairo_clip(cr);
}

bool Renderer::paintTextDirectly(const Item& item) {
  if (!target_ || item.clip >= 0 || item.object->kind() != ObjectKind::Text) return false;
  const auto& t = static_cast<const TextObject&>(*item.object);
  const Affine& m = item.m;
  // A raster has one scale and no clip, so texts with a fixed height, which are cut to their box,
  // and unevenly scaled ones go through the context.
  if (!t.layout() || t.textSpec().height > 0 || !upright(m) || m.a != m.d || m.a <= 0) return false;
  // The text box's top left corner in pixels. At 12.25 the raster is one made for the fraction
  // 0.25 and is painted from pixel 12.
  const double ox = m.e - t.anchorX() * t.width() * m.a;
  const double oy = m.f - t.anchorY() * t.height() * m.d;
  const TextRaster* raster = texts_.get(&t, t.layout(), m.a, ox, oy);
  if (!raster) return false;
  // Lets cairo finish its pending drawing before the pixels are written behind its back.
  cairo_surface_flush(targetSurface_);
  raster->paint(target_, static_cast<int>(std::floor(ox)), static_cast<int>(std::floor(oy)),
                solidSource(t.color(), item.alpha));
  // Or cairo, still taking a fresh surface for clear, would draw what follows over it as if
  // nothing were there.
  cairo_surface_mark_dirty(targetSurface_);
  return true;
}

pixman_image_t* Renderer::solidSource(const Color& colour, double alpha) {
  // The colour as cairo hands a source to pixman: premultiplied, in sixteen bits.
  auto channel = [](double v) { return static_cast<std::uint16_t>(v * 65535.0 + 0.5); };
  // White at alpha 0.5 gives 32768 in all four channels. The image returned stays owned by
  // sources_ and is released at the end of render.
  const double a = std::clamp(colour.a * alpha, 0.0, 1.0);
  const pixman_color_t c{channel(colour.r / 255.0 * a), channel(colour.g / 255.0 * a),
                         channel(colour.b / 255.0 * a), channel(a)};
  for (const auto& [known, image] : sources_)
    if (known.red == c.red && known.green == c.green && known.blue == c.blue &&
        known.alpha == c.alpha)
      return image;
  sources_.emplace_back(c, pixman_image_create_solid_fill(&c));
  return sources_.back().second;
}

bool Renderer::fillsDirectly(const Item& item) const {
  if (!target_ || !item.plainRect || item.alpha < 1 ||
      static_cast<const RectObject&>(*item.object).fill()->a < 1)
    return false;
  // Clipped, only by a clip on whole pixels: every pixel it lets through, it lets through whole.
  return item.clip < 0 || clips_[static_cast<std::size_t>(item.clip)].inner ==
                              clips_[static_cast<std::size_t>(item.clip)].outer;
}

std::uint32_t Renderer::opaquePixel(const Item& item) {
  // The colour as cairo fills it: in sixteen bits first, then the high byte.
  const Color& c = *static_cast<const RectObject&>(*item.object).fill();
  auto channel = [](double v) {
    return static_cast<std::uint32_t>(static_cast<std::uint16_t>(v / 255.0 * 65535.0 + 0.5) >> 8);
  };
  // The item is opaque, so alpha is fixed and nothing needs premultiplying. A channel of 128
  // becomes 32896, or 0x8080, whose high byte is 128 again.
  return 0xff000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// Expects the caller to flush the surface before and mark it dirty after.
void Renderer::fillDirectly(const Item& item, std::uint32_t pixel) {
  // pixman_fill checks no bounds, so each box is cut to the canvas first; one reaching outside
  // would overwrite other memory.
  const PixelBox limit =
      item.clip < 0 ? canvas_
                    : clips_[static_cast<std::size_t>(item.clip)].inner.intersection(canvas_);
  auto fill = [&](const PixelBox& box) {
    const PixelBox b = box.intersection(limit);
    if (b.empty()) return;
    // pixman_fill counts its stride in 32-bit words while the image reports bytes: 4000 bytes
    // become 1000.
    pixman_fill(pixman_image_get_data(target_), pixman_image_get_stride(target_) / 4, 32, b.x0,
                b.y0, b.x1 - b.x0, b.y1 - b.y0, pixel);
  };
  if (item.pieceCount < 0) fill(item.exactRect);
  for (int k = item.firstPiece; k < item.firstPiece + item.pieceCount; ++k)
    fill(pieces_[static_cast<std::size_t>(k)]);
}

// Tries the cheap ways first: a text raster, then a direct fill. The rest goes through the context
// inside a save, since each branch changes the matrix, clip or source.
void Renderer::drawItem(cairo_t* cr, const Item& item) {
  // Most texts of a frame: painted from their rasters without the context's set-up.
  if (paintTextDirectly(item)) return;
  if (fillsDirectly(item)) {
    cairo_surface_flush(targetSurface_);
    fillDirectly(item, opaquePixel(item));
    cairo_surface_mark_dirty(targetSurface_);
    return;
  }
  cairo_save(cr);
  auto piecesPath = [&] {
    for (int i = item.firstPiece; i < item.firstPiece + item.pieceCount; ++i) {
      const PixelBox& b = pieces_[static_cast<std::size_t>(i)];
      cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
    }
  };
  if (item.picture) {
    cairo_identity_matrix(cr);
    // Only the parts that opaque layers above leave showing.
    if (item.pieceCount >= 0) {
      piecesPath();
      cairo_clip(cr);
    }
    item.picture->paint(cr, item.px, item.py, item.alpha);
  } else if (item.pieceCount >= 0) {
    // Pieces are given only to pictures and plain rectangles, so this is a rectangle with a fill.
    cairo_identity_matrix(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    setSourceColor(cr, *static_cast<const RectObject&>(*item.object).fill(), item.alpha);
    piecesPath();
    cairo_fill(cr);
  } else {
    setMatrix(cr, item.m);
    drawLeaf(cr, *item.object, item.alpha);
  }
  cairo_restore(cr);
}

// Works in the object's own units with its anchor at the origin: a width of 100 and an anchor of
// 0.5 put the left edge at -50. Needs a saved context, as the matrix and clip may stay changed.
void Renderer::drawLeaf(cairo_t* cr, const DisplayObject& obj, double alpha) {
  const double w = obj.width(), h = obj.height();
  const double x0 = -obj.anchorX() * w, y0 = -obj.anchorY() * h;
  cairo_set_antialias(cr, antialias_ ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  switch (obj.kind()) {
    case ObjectKind::Rect:
    case ObjectKind::RoundedRect: {
      const auto& r = static_cast<const RectObject&>(obj);
      roundedRectPath(cr, boxOf(x0, y0, w, h), r.radius());
      if (r.fill()) {
        setSourceColor(cr, *r.fill(), alpha);
        // A stroke still needs the path, which cairo_fill would use up.
        if (r.stroke() && r.strokeWidth() > 0)
          cairo_fill_preserve(cr);
        else
          cairo_fill(cr);
      }
      if (r.stroke() && r.strokeWidth() > 0) {
        if (!r.fill()) {
          cairo_new_path(cr);
          roundedRectPath(cr, boxOf(x0, y0, w, h), r.radius());
        }
        setSourceColor(cr, *r.stroke(), alpha);
        cairo_set_line_width(cr, r.strokeWidth());
        cairo_stroke(cr);
      }
      // cairo_restore does not bring back the path, so one left undrawn would become part of the
      // next shape.
      cairo_new_path(cr);
      break;
    }
    case ObjectKind::Line: {
      const auto& l = static_cast<const LineObject&>(obj);
      const auto& pts = l.points();
      if (pts.size() < 2) break;
      cairo_move_to(cr, pts[0].x, pts[0].y);
      for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
      setSourceColor(cr, l.color(), alpha);
      cairo_set_line_width(cr, l.strokeWidth());
      // Round joins stay within half the stroke width of the points, which is all that padOf
      // allows; mitred corners would reach farther and could be culled.
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
      break;
    }
    case ObjectKind::Image:
    case ObjectKind::Sheet: {
      PicturePtr picture;
      PixelBox part;
      if (!pictureOf(obj, picture, part)) break;
      cairo_translate(cr, x0, y0);
      paintPicture(cr, picture->surface(), part.x0, part.y0, w, h, part.x1 - part.x0,
                   part.y1 - part.y0, alpha);
      break;
    }
    case ObjectKind::Text: {
      const auto& t = static_cast<const TextObject&>(obj);
      if (!t.layout()) break;
      // Texts are smoothed even when the viewport turns antialiasing off.
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
      if (t.textSpec().height > 0) {
        cairo_rectangle(cr, x0, y0, w, h);
        cairo_clip(cr);
      }
      setSourceColor(cr, t.color(), alpha);
      cairo_matrix_t m;
      cairo_get_matrix(cr, &m);
      // Reached with a usable raster mainly by clipped texts and by captures, which
      // paintTextDirectly turns down.
      if (m.xy == 0 && m.yx == 0 && m.xx == m.yy && m.xx > 0) {
        const double ox = m.x0 + x0 * m.xx, oy = m.y0 + y0 * m.yy;
        if (const TextRaster* raster = texts_.get(&obj, t.layout(), m.xx, ox, oy)) {
          // The raster is already in device pixels. It is painted as a mask, so the colour set
          // above still applies.
          cairo_identity_matrix(cr);
          raster->paint(cr, static_cast<int>(std::floor(ox)), static_cast<int>(std::floor(oy)));
          break;
        }
      }
      cairo_translate(cr, x0, y0);
      t.layout()->draw(cr);
      break;
    }
    case ObjectKind::Group:
      break;
  }
}

bool Renderer::captureJpeg(const Group& root, const Viewport& viewport, const Bounds& region,
                           const std::string& path, int quality) {
  // A region of 100 by 50 units at scale 2 gives a picture of 200 by 100 pixels.
  int pw = static_cast<int>(std::lround(region.width() * viewport.scale));
  int ph = static_cast<int>(std::lround(region.height() * viewport.scale));
  if (region.empty || pw <= 0 || ph <= 0) return false;
  Canvas canvas(pw, ph);
  cairo_t* cr = cairo_create(canvas.surface());
  Viewport v = viewport;
  v.pixelWidth = pw;
  v.pixelHeight = ph;
  // Brings the region's corner to pixel 0: xMin 30 at scale 2 gives an offset of -60.
  v.offsetX = -region.xMin * viewport.scale;
  v.offsetY = -region.yMin * viewport.scale;
  antialias_ = v.antialias;
  // Replaces the item list and stats_, so lastFrame() then describes the capture. The caches'
  // endFrame is not called, so texts drawn here count in the same frame number as the next render.
  drawTree(cr, root, v.contentToPixels(), pw, ph);
  cairo_destroy(cr);
  return writeJpeg(canvas, path, quality);
}

}  // namespace engine
