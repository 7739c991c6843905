/*
 * Applies size changes through changed(), since they alter surrounding bounds, and fill or stroke
 * changes through restyled(), since the box ignores the stroke.
 */
#include "engine/display/RectObject.h"

namespace engine {

RectObject::RectObject(Display& display, double w, double h, double radius)
    : DisplayObject(display, radius < 0 ? ObjectKind::Rect : ObjectKind::RoundedRect),
      w_(w),
      h_(h),
      radius_(radius) {}

void RectObject::setSize(double w, double h) {
  w_ = w;
  h_ = h;
  changed();
}

// Each dimension is set alone, keeping the other.
void RectObject::setSizeProperty(Property p, double v) {
  if (p == Property::Width) setSize(v, h_);
  if (p == Property::Height) setSize(w_, v);
}

void RectObject::setFill(const Color& c) {
  fill_ = c;
  restyled();
}

void RectObject::clearFill() {
  fill_.reset();
  restyled();
}

void RectObject::setStroke(const Color& c, double width) {
  stroke_ = c;
  strokeWidth_ = width;
  restyled();
}

}  // namespace engine
