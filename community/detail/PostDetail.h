#pragma once

#include <optional>
#include <string>
#include <vector>

#include "community/detail/ReactionItem.h"
#include "engine/data/JsonValue.h"

namespace mivara {

// One post in full, the first element of `posts` in the answer to "get_detail".
struct PostDetail {
  // The author's opaque id, sent back when the user befriends the author.
  std::string uniqueuserid;
  std::string username;
  std::string bio;
  // The post photo's picture name; "" when the post has none, and also when the name is not a
  // plain file name, which then counts as no photo.
  std::string image;
  // The author's profile photo by the same rule.
  std::string profilePhoto;
  std::string description;
  std::string publishAt;
  // `is_friend` is the JSON number 0: the author is not yet a friend. Any other value, a text
  // or an absent one included, counts as a friend already.
  bool isFriend = true;
  // `follow` is the JSON number 1.
  bool follows = false;
  std::vector<ReactionItem> reactions;

  bool hasPhoto() const { return !image.empty(); }

  // The detail of an "OK" answer; nothing when `posts` has no first element.
  static std::optional<PostDetail> fromAnswer(const engine::JsonValue& answer);
};

}  // namespace mivara
