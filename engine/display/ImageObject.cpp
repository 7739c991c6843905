#include "engine/display/ImageObject.h"

namespace engine {

ImageObject::ImageObject(Display& display, PicturePtr picture, std::string source, double w,
                         double h)
    : DisplayObject(display, ObjectKind::Image),
      picture_(std::move(picture)),
      source_(std::move(source)),
      w_(w),
      h_(h) {}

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
