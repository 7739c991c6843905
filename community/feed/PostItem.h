#pragma once

#include <string>
#include <vector>

#include "community/ReactionKind.h"
#include "engine/data/JsonValue.h"

namespace mivara {

// One entry of a feed page, read the way the feeds compare it. Nothing in an entry can make
// reading fail: a missing or odd value reads as empty, a plain post or no icon.
struct PostItem {
  std::string id;  // text or number, passed on unchanged as text
  std::string username;
  std::string publishAt;
  std::string description;
  // The post photo's picture name; "" when the post has none, and also when the name is not a
  // plain file name, which then counts as no photo.
  std::string image;
  // The author's profile photo by the same rule.
  std::string profilePhoto;
  // The ExerciseType, 0 for a plain post.
  int exerciseType = 0;
  std::string exerciseId;
  // The kinds whose counter is nonzero, in the card's icon order (from the right).
  std::vector<ReactionKind::Id> icons;

  bool hasPhoto() const { return !image.empty(); }
  bool isExercise() const { return exerciseType != 0; }

  static PostItem read(const engine::JsonValue& entry);
  // Whether a post counter shows its kind's icon: the five kinds test their text against "0",
  // the text reaction's counter may also be the number 0. Absent (or null) means none.
  static bool counterShows(ReactionKind::Id kind, const engine::JsonValue& counter);
};

}  // namespace mivara
