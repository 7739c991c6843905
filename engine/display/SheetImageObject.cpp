/*
 * Shows one frame of a shared sheet in a box whose size is independent of the frame's.
 */
#include "engine/display/SheetImageObject.h"

#include <algorithm>

namespace engine {

SheetImageObject::SheetImageObject(Display& display, ImageSheetPtr sheet, int frame, double w,
                                   double h)
    : DisplayObject(display, ObjectKind::Sheet), sheet_(std::move(sheet)), w_(w), h_(h) {
  setFrame(frame);
}

void SheetImageObject::setFrame(int frame) {
  // At least 1, because std::clamp needs low <= high. With 8 frames, 12 becomes 8 and 0 becomes 1.
  int last = std::max(1, sheet_ ? sheet_->frameCount : 1);
  frame = std::clamp(frame, 1, last);
  if (frame != frame_) {
    frame_ = frame;
    restyled();
  }
}

void SheetImageObject::setSize(double w, double h) {
  w_ = w;
  h_ = h;
  changed();
}

void SheetImageObject::setSizeProperty(Property p, double v) {
  if (p == Property::Width) setSize(v, h_);
  if (p == Property::Height) setSize(w_, v);
}

}  // namespace engine
