/*
 * Stacks a list of pictures in a ContentGroup by moving a cursor down by each picture's height.
 */
#include "app/frame/PicturePage.h"

#include "app/frame/ContentGroup.h"

namespace mivara {

double PicturePage::layOut(ContentGroup& content, const std::vector<PagePicture>& pictures,
                           double cursor, const Placement& placement) {
  for (const PagePicture& picture : pictures) {
    content.placeImage(picture.name, placement.x, cursor, picture.width, picture.height,
                       placement.keepsPosition);
    // Heights 400 and 300 from cursor 60 give tops 60 and 460, and 780 with a gap of 20.
    cursor += picture.height;
  }
  return cursor + placement.gapAfter;
}

}  // namespace mivara
