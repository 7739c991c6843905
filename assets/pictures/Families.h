#pragma once

#include "assets/generator/PictureRegistry.h"

// The picture families: each source file of assets/pictures adds its pictures. A new screen's
// pictures go into a new file with its own function here, called from addAllPictures.
namespace assets {

void addHeaderPictures(PictureRegistry& registry);       // header, tab strip, back arrow, loader
void addTabPictures(PictureRegistry& registry);          // the tabs of every tabbed screen
void addMenuPictures(PictureRegistry& registry);         // the side menu's rows and shade
void addMenuIcons(PictureRegistry& registry);            // the side menu's icons
void addPhotoChoicePictures(PictureRegistry& registry);  // the crop overlay's buttons
void addProfielPictures(PictureRegistry& registry);      // the sign-in and registration page
void addMarkDonePictures(PictureRegistry& registry);     // the exercises' checkbox, opslaan
void addWritingExercisePictures(PictureRegistry& registry);  // the writing exercises' pages
void addFeedPictures(PictureRegistry& registry);             // the post card's frame, photo loader
void addPromoPictures(PictureRegistry& registry);            // the feeds' promo cards 1 to 11
void addExerciseDonePictures(PictureRegistry& registry);     // exercise posts' pictures 1 to 11
void addReactionPictures(PictureRegistry& registry);         // the post cards' reaction icons
void addNotificationPictures(PictureRegistry& registry);     // the list of new reactions
void addMoodwallPictures(PictureRegistry& registry);  // the mood wall's header, badges, footer
void addFriendsPictures(PictureRegistry& registry);   // the friends screen's blocks and rows
void addFramePreviews(PictureRegistry& registry);     // contact-sheet mocks of the frame

void addAllPictures(PictureRegistry& registry);

}  // namespace assets
