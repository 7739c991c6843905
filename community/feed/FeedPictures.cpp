/*
 * Lists the two fixed pictures first, then one icon per reaction kind, taken from the kinds' own
 * table.
 */
#include "community/feed/FeedPictures.h"

#include "community/ReactionKind.h"

namespace mivara {

std::vector<std::string> feedPictureNames() {
  std::vector<std::string> pictures{"images/post_groot.png", "images/moodwall_laden.png"};
  for (ReactionKind::Id kind : ReactionKind::cardIconOrder())
    pictures.emplace_back(ReactionKind::of(kind).cardIcon);
  return pictures;
}

}  // namespace mivara
