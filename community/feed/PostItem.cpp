#include "community/feed/PostItem.h"

#include "app/calls/PictureName.h"
#include "community/ExerciseType.h"

namespace mivara {

namespace {

// A picture name is used only when it can become its local file name.
std::string pictureName(const engine::JsonValue& value, PictureVariant variant) {
  const std::string name = value.asText();
  return locatePicture(variant, name) ? name : std::string();
}

}  // namespace

bool PostItem::counterShows(ReactionKind::Id kind, const engine::JsonValue& counter) {
  if (counter.isAbsent() || counter.isNull()) return false;
  if (const auto text = counter.string()) return *text != "0";
  if (kind == ReactionKind::Id::Reaction) {
    if (const auto number = counter.number()) return *number != 0;
  }
  return true;
}

PostItem PostItem::read(const engine::JsonValue& entry) {
  PostItem item;
  item.id = entry["id"].asText();
  item.username = entry["username"].asText();
  item.publishAt = entry["publish_at"].asText();
  item.description = entry["description"].asText();
  item.image = pictureName(entry["image"], PictureVariant::PostCard);
  item.profilePhoto = pictureName(entry["profile_photo"], PictureVariant::AuthorThumbnail);
  // Compared as text: a number, even 0, is not one of the listed values.
  const auto typeText = entry["exercise_type_id"].string();
  item.exerciseType = typeText ? ExerciseType::fromText(*typeText) : ExerciseType::kPlainPost;
  item.exerciseId = entry["exercise_id"].asText();
  for (ReactionKind::Id kind : ReactionKind::cardIconOrder())
    if (counterShows(kind, entry[ReactionKind::of(kind).counter])) item.icons.push_back(kind);
  return item;
}

}  // namespace mivara
