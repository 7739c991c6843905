#include "engine/render/Renderer.h"

#include <cairo.h>

#include <cmath>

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

void setMatrix(cairo_t* cr, const Affine& m) {
  cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.e, m.f};
  cairo_set_matrix(cr, &cm);
}

void paintPicture(cairo_t* cr, cairo_surface_t* surface, double sx, double sy, double w, double h,
                  double pixelW, double pixelH, double alpha) {
  if (pixelW <= 0 || pixelH <= 0 || w <= 0 || h <= 0) return;
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  cairo_scale(cr, w / pixelW, h / pixelH);
  cairo_set_source_surface(cr, surface, -sx, -sy);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(cr, alpha);
}

Bounds pixelArea(int w, int h) {
  Bounds b;
  b.add(Point{0, 0});
  b.add(Point{static_cast<double>(w), static_cast<double>(h)});
  return b;
}

}  // namespace

void Renderer::render(const Group& root, Canvas& canvas, const Viewport& viewport,
                      const std::vector<OverlayPainter*>& overlays) {
  cairo_t* cr = cairo_create(canvas.surface());
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  cull_ = pixelArea(canvas.width(), canvas.height());
  antialias_ = viewport.antialias;
  drawObject(cr, root, viewport.contentToPixels(), 1.0);
  for (auto* painter : overlays) {
    cairo_save(cr);
    setMatrix(cr, viewport.contentToPixels());
    painter->paint(cr, viewport);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(canvas.surface());
}

void Renderer::drawObject(cairo_t* cr, const DisplayObject& obj, const Affine& parent,
                          double alpha) {
  if (!obj.isVisible()) return;
  alpha *= obj.alpha();
  if (alpha <= 0) return;
  Affine m = parent * obj.localTransform();
  if (obj.kind() == ObjectKind::Group) {
    const auto& group = static_cast<const Group&>(obj);
    bool clipped = group.clip().has_value();
    if (clipped) {
      cairo_save(cr);
      setMatrix(cr, m);
      const Bounds& c = *group.clip();
      cairo_rectangle(cr, c.xMin, c.yMin, c.width(), c.height());
      cairo_clip(cr);
    }
    for (const auto& child : group.children()) drawObject(cr, *child, m, alpha);
    if (clipped) cairo_restore(cr);
    return;
  }
  // Skip what lies wholly outside the buffer (box in pixels; padded for strokes).
  Bounds box = m.map(obj.localBounds());
  const double pad = 8;
  if (box.xMax < cull_.xMin - pad || box.xMin > cull_.xMax + pad || box.yMax < cull_.yMin - pad ||
      box.yMin > cull_.yMax + pad)
    return;
  cairo_save(cr);
  setMatrix(cr, m);
  drawLeaf(cr, obj, alpha);
  cairo_restore(cr);
}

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
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(cr);
      break;
    }
    case ObjectKind::Image: {
      const auto& img = static_cast<const ImageObject&>(obj);
      if (!img.picture()) break;
      cairo_translate(cr, x0, y0);
      paintPicture(cr, img.picture()->surface(), 0, 0, w, h, img.picture()->pixelWidth(),
                   img.picture()->pixelHeight(), alpha);
      break;
    }
    case ObjectKind::Sheet: {
      const auto& s = static_cast<const SheetImageObject&>(obj);
      const auto& sheet = s.sheet();
      if (!sheet || sheet->columns() <= 0) break;
      int index = s.frame() - 1;
      double sx = (index % sheet->columns()) * sheet->frameWidth;
      double sy = (index / sheet->columns()) * sheet->frameHeight;
      cairo_translate(cr, x0, y0);
      paintPicture(cr, sheet->picture->surface(), sx, sy, w, h, sheet->frameWidth,
                   sheet->frameHeight, alpha);
      break;
    }
    case ObjectKind::Text: {
      const auto& t = static_cast<const TextObject&>(obj);
      if (!t.layout()) break;
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
      if (t.textSpec().height > 0) {
        cairo_rectangle(cr, x0, y0, w, h);
        cairo_clip(cr);
      }
      cairo_translate(cr, x0, y0);
      setSourceColor(cr, t.color(), alpha);
      t.layout()->draw(cr);
      break;
    }
    case ObjectKind::Group:
      break;
  }
}

bool Renderer::captureJpeg(const Group& root, const Viewport& viewport, const Bounds& region,
                           const std::string& path, int quality) {
  int pw = static_cast<int>(std::lround(region.width() * viewport.scale));
  int ph = static_cast<int>(std::lround(region.height() * viewport.scale));
  if (region.empty || pw <= 0 || ph <= 0) return false;
  Canvas canvas(pw, ph);
  cairo_t* cr = cairo_create(canvas.surface());
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  Viewport v = viewport;
  v.pixelWidth = pw;
  v.pixelHeight = ph;
  v.offsetX = -region.xMin * viewport.scale;
  v.offsetY = -region.yMin * viewport.scale;
  cull_ = pixelArea(pw, ph);
  antialias_ = v.antialias;
  drawObject(cr, root, v.contentToPixels(), 1.0);
  cairo_destroy(cr);
  return writeJpeg(canvas, path, quality);
}

}  // namespace engine
