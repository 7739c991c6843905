#pragma once

#include <optional>
#include <string>

#include "engine/core/Directories.h"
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
  // Read again from its file when it was let go.
  const PicturePtr& picture() const;
  // The name the object was made from (the resource path it shows).
  const std::string& source() const { return source_; }

  // How the picture is read again once let go: from its file, at its size.
  struct Reload {
    Dir dir = Dir::Resource;
    bool preferDouble = false;
    ShownSize shown;
  };
  void allowRelease(Reload reload) { reload_ = reload; }
  bool releasable() const { return reload_.has_value(); }
  // Lets the decoded pixels go while the object lies far from view; drawing it reads them
  // again. Only an object that allows it.
  void releasePicture();
  bool released() const { return reload_ && !picture_; }
  const std::optional<Reload>& reload() const { return reload_; }

 protected:
  void setSizeProperty(Property p, double v) override;

 private:
  mutable PicturePtr picture_;
  std::string source_;
  std::optional<Reload> reload_;
  double w_, h_;
};

}  // namespace engine
