/*
 * Reads the first post of an answer into a PostDetail, field by field, so that the screen works
 * with plain values and with picture names that have passed one test.
 */
#include "community/detail/PostDetail.h"

#include "app/calls/PictureName.h"

namespace mivara {

namespace {

// A picture name is used only when it can become its local file name.
std::string pictureName(const engine::JsonValue& value, PictureVariant variant) {
  const std::string name = value.asText();
  // The located path itself is not used here; what counts is whether there is one.
  return locatePicture(variant, name) ? name : std::string();
}

bool isNumber(const engine::JsonValue& value, double wanted) {
  const auto number = value.number();
  return number && *number == wanted;
}

}  // namespace

std::optional<PostDetail> PostDetail::fromAnswer(const engine::JsonValue& answer) {
  const engine::JsonValue entry = answer["posts"][0];
  if (!entry.isObject()) return std::nullopt;
  PostDetail detail;
  detail.uniqueuserid = entry["uniqueuserid"].asText();
  detail.username = entry["username"].asText();
  detail.bio = entry["bio"].asText();
  detail.image = pictureName(entry["image"], PictureVariant::PostDetail);
  detail.profilePhoto = pictureName(entry["profile_photo"], PictureVariant::AuthorPhoto);
  detail.description = entry["description"].asText();
  detail.publishAt = entry["publish_at"].asText();
  // The two flags fall to opposite sides: without either field the author is a friend and the post
  // is not followed.
  detail.isFriend = !isNumber(entry["is_friend"], 0);
  detail.follows = isNumber(entry["follow"], 1);
  detail.reactions = ReactionItem::readList(entry["reactions"]);
  return detail;
}

}  // namespace mivara
