#include "assets/pictures/Families.h"

namespace assets {

void addAllPictures(PictureRegistry& registry) {
  addHeaderPictures(registry);
  addTabPictures(registry);
  addMenuPictures(registry);
  addMenuIcons(registry);
  addPhotoChoicePictures(registry);
  addProfielPictures(registry);
  addMarkDonePictures(registry);
  addWritingExercisePictures(registry);
  addFeedPictures(registry);
  addPromoPictures(registry);
  addExerciseDonePictures(registry);
  addReactionPictures(registry);
  addMoodwallPictures(registry);
  addFriendsPictures(registry);
  addNotificationPictures(registry);
  addFramePreviews(registry);
}

}  // namespace assets
