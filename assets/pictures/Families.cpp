/*
 * Passes one registry through the picture families in a fixed order; each call adds its own
 * entries, and the registry is all they share here. A family not called here is not registered
 * through this function.
 */
#include "assets/pictures/Families.h"

namespace assets {

void addAllPictures(PictureRegistry& registry) {
  addHeaderPictures(registry);
  addTabPictures(registry);
  addMenuPictures(registry);
  addMenuIcons(registry);
  addMoodmeterPictures(registry);
  addPhotoChoicePictures(registry);
  addProfielPictures(registry);
  addMarkDonePictures(registry);
  addWritingExercisePictures(registry);
  addSelfTestPictures(registry);
  addPhotoExercisePictures(registry);
  addFeedPictures(registry);
  addPromoPictures(registry);
  addExerciseDonePictures(registry);
  addReactionPictures(registry);
  addMoodwallPictures(registry);
  addComposerPictures(registry);
  addProfielIngelogdPictures(registry);
  addAudioExercisePictures(registry);
  addHelpendeGedachtenPictures(registry);
  addPostDetailPictures(registry);
  addPrikbordPictures(registry);
  addHandigeLinksPictures(registry);
  addOverMivaraPictures(registry);
  addShoutboxPictures(registry);
  addJijEnDeWereldPictures(registry);
  addFriendsPictures(registry);
  addNotificationPictures(registry);
  addExerciseResultPictures(registry);
  // The mocks refer to pictures by registered name, such as images/loader.png from
  // addHeaderPictures, so renaming one there means changing its mock too.
  addFramePreviews(registry);
}

}  // namespace assets
