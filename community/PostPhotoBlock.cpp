/*
 * Sets up a hidden group with a masked photo in it and leaves the placing of a downloaded picture
 * to that photo.
 */
#include "community/PostPhotoBlock.h"

#include "community/DetailParts.h"

namespace mivara {

// photoAt is the margin that centres the photo: (280 - 275) / 2 = 2.5.
PostPhotoBlock::PostPhotoBlock(App& app, engine::Group& parent, double x, double y)
    : group_(newHiddenBlock(app, parent, "photoBlock")),
      photo_(app, *group_,
             {.squareName = "FotoBackground",
              .squareSize = kSize,
              .loaderX = 105,
              .loaderY = 110,
              .mask = "images/masker_post_foto.png",
              .maskSize = kSize,
              .photoAt = 2.5,
              .photoSize = 275}) {
  group_->setPosition(x, y);
}

void PostPhotoBlock::showPhoto(const engine::HttpResult& result) {
  if (auto picture = photo_.show(result)) picture->setName("afbeelding");
}

}  // namespace mivara
