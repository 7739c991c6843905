#include "community/feed/FeedPictures.h"

#include "community/ExerciseType.h"
#include "community/ReactionKind.h"

namespace mivara {

std::vector<std::string> feedPictureNames() {
  std::vector<std::string> pictures{"images/post_groot.png", "images/moodwall_laden.png"};
  for (ReactionKind::Id kind : ReactionKind::cardIconOrder())
    pictures.emplace_back(ReactionKind::of(kind).cardIcon);
  for (int n = 1; n <= ExerciseType::kCount; ++n) {
    pictures.push_back(ExerciseType::promoPicture(n));
    if (const auto type = ExerciseType::byType(n)) pictures.push_back(type->cardPicture());
  }
  return pictures;
}

}  // namespace mivara
