#include "assets/pictures/Families.h"

namespace assets {

void addAllPictures(PictureRegistry& registry) {
  addHeaderPictures(registry);
  addTabPictures(registry);
  addMenuPictures(registry);
  addMenuIcons(registry);
  addPhotoChoicePictures(registry);
  addFramePreviews(registry);
}

}  // namespace assets
