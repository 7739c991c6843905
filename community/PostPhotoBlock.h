#pragma once

#include "community/MaskedPhoto.h"
#include "engine/display/Display.h"
#include "engine/net/HttpResult.h"

namespace mivara {

class App;

// A photo as the community overlays show it, 280 x 280: a light-blue square with the photo
// loader on it until the photo arrives, the photo 275 x 275 centred on the square, and the mask
// on top that rounds its corners. Built hidden (alpha 0), so it takes no taps; the overlay
// fades it in and fetches the picture.
class PostPhotoBlock {
 public:
  static constexpr double kSize = 280;

  PostPhotoBlock(App& app, engine::Group& parent, double x, double y);

  const engine::GroupPtr& group() const { return group_; }
  bool showsPhoto() const { return photo_.showsPhoto(); }
  // The downloaded picture in behind the mask (see MaskedPhoto).
  void showPhoto(const engine::HttpResult& result);

 private:
  engine::GroupPtr group_;
  MaskedPhoto photo_;
};

}  // namespace mivara
