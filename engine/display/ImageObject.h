#pragma once

#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/render/Picture.h"

namespace engine {

// A picture from a file, drawn stretched to its box.
class ImageObject : public DisplayObject {
 public:
  ImageObject(Display& display, PicturePtr picture, std::string source, double w, double h);

  double width() const override { return w_; }
  double height() const override { return h_; }
  void setSize(double w, double h);
  const PicturePtr& picture() const { return picture_; }
  // The name the object was made from (the resource path it shows).
  const std::string& source() const { return source_; }

 protected:
  void setSizeProperty(Property p, double v) override;

 private:
  PicturePtr picture_;
  std::string source_;
  double w_, h_;
};

}  // namespace engine
