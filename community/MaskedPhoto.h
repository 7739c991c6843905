#pragma once

#include <memory>

#include "engine/display/Display.h"
#include "engine/net/HttpResult.h"

namespace mivara {

class App;

// A photo that arrives after its block is drawn: a light-blue rounded square with the photo
// loader on it, and on top a mask that frames the photo. The downloaded picture goes in behind
// the mask, and the loader and the square go; a failed download, or a file that is no
// picture, leaves them in place.
class MaskedPhoto {
 public:
  struct Layout {
    const char* squareName;
    double squareSize;
    double loaderX, loaderY;
    const char* mask;
    double maskSize;
    double photoAt;  // x and y of the photo's top-left corner
    double photoSize;
  };

  // Made in the block, bottom up: the square, the loader, the mask.
  MaskedPhoto(App& app, engine::Group& block, const Layout& layout);

  bool showsPhoto() const { return photo_ != nullptr; }
  // The picture shown, or null when the result held none.
  std::shared_ptr<engine::ImageObject> show(const engine::HttpResult& result);

 private:
  App& app_;
  engine::Group& block_;
  Layout layout_;
  std::shared_ptr<engine::RectObject> square_;
  std::shared_ptr<engine::ImageObject> loader_;
  std::shared_ptr<engine::ImageObject> mask_;
  std::shared_ptr<engine::ImageObject> photo_;
};

}  // namespace mivara
