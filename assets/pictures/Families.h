#pragma once

#include "assets/generator/PictureRegistry.h"

// The picture families: each source file of assets/pictures adds its pictures. A new screen's
// pictures go into a new file with its own function here, called from addAllPictures.
namespace assets {

void addHeaderPictures(PictureRegistry& registry);       // header, tab strip, back arrow, loader
void addTabPictures(PictureRegistry& registry);          // the tabs of every tabbed screen
void addMenuPictures(PictureRegistry& registry);         // the side menu's rows and shade
void addMenuIcons(PictureRegistry& registry);            // the side menu's icons
void addMoodmeterPictures(PictureRegistry& registry);    // the mood meter's pages, scale, graph
void addPhotoChoicePictures(PictureRegistry& registry);  // the crop overlay's buttons
void addProfielPictures(PictureRegistry& registry);      // the sign-in and registration page
void addMarkDonePictures(PictureRegistry& registry);     // the exercises' checkbox, opslaan
void addWritingExercisePictures(PictureRegistry& registry);  // the writing exercises' pages
void addSelfTestPictures(PictureRegistry& registry);         // the self-test's pages, arrows
void addPhotoExercisePictures(PictureRegistry& registry);    // the photo exercise's pages, form
void addFeedPictures(PictureRegistry& registry);             // the post card's frame, photo loader
void addPromoPictures(PictureRegistry& registry);            // the feeds' promo cards 1 to 11
void addExerciseDonePictures(PictureRegistry& registry);     // exercise posts' pictures 1 to 11
void addReactionPictures(PictureRegistry& registry);         // the post cards' reaction icons
void addNotificationPictures(PictureRegistry& registry);     // the list of new reactions
void addMoodwallPictures(PictureRegistry& registry);  // the mood wall's header, badges, footer
void addComposerPictures(PictureRegistry& registry);  // the new-post composer's panel, switch
void addProfielIngelogdPictures(PictureRegistry& registry);    // the own-profile page, overview
void addAudioExercisePictures(PictureRegistry& registry);      // the audio exercises' pages, player
void addHelpendeGedachtenPictures(PictureRegistry& registry);  // the read-and-confirm pages
void addPostDetailPictures(PictureRegistry& registry);      // the post detail: masks, form, toggles
void addPrikbordPictures(PictureRegistry& registry);        // the board's bar to the wall, delete
void addHandigeLinksPictures(PictureRegistry& registry);    // the useful-links page
void addOverMivaraPictures(PictureRegistry& registry);      // the about page's three tabs
void addShoutboxPictures(PictureRegistry& registry);        // "Dit moet ik even kwijt"
void addJijEnDeWereldPictures(PictureRegistry& registry);   // the experience wheel
void addFriendsPictures(PictureRegistry& registry);         // the friends screen's blocks and rows
void addExerciseResultPictures(PictureRegistry& registry);  // the result overlay's banners
void addFramePreviews(PictureRegistry& registry);           // contact-sheet mocks of the frame

void addAllPictures(PictureRegistry& registry);

}  // namespace assets
