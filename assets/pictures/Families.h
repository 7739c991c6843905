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
void addFramePreviews(PictureRegistry& registry);        // contact-sheet mocks of the frame

void addAllPictures(PictureRegistry& registry);

}  // namespace assets
