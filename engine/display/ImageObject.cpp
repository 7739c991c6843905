/*
 * Holds an image's box and its picture, which releasePicture() can drop and picture() loads again
 * on demand.
 */
#include "engine/display/ImageObject.h"

#include "engine/display/Display.h"

namespace engine {

ImageObject::ImageObject(Display& display, PicturePtr picture, std::string source, double w,
                         double h)
    : DisplayObject(display, ObjectKind::Image),
      picture_(std::move(picture)),
      source_(std::move(source)),
      w_(w),
      h_(h) {}

// A failed load leaves the picture null, so the next call tries again. The returned reference is
// to the member itself, which releasePicture() empties; copy the pointer to keep the pixels.
const PicturePtr& ImageObject::picture() const {
  if (!picture_ && reload_)
    picture_ = display()
                   .images()
                   .load(source_, reload_->dir, reload_->preferDouble, reload_->shown)
                   .picture;
  return picture_;
}

void ImageObject::releasePicture() {
  if (reload_) picture_.reset();
}

void ImageObject::setSize(double w, double h) {
  w_ = w;
  h_ = h;
  changed();
}

void ImageObject::setSizeProperty(Property p, double v) {
  if (p == Property::Width) setSize(v, h_);
  if (p == Property::Height) setSize(w_, v);
}

}  // namespace engine
