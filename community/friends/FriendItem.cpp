/*
 * Reads the `friends` of a server answer in one pass into plain structs, so that the code that
 * draws them has no JSON to check.
 */
#include "community/friends/FriendItem.h"

namespace mivara {

std::vector<FriendItem> FriendItem::listOf(const engine::JsonValue& answer) {
  std::vector<FriendItem> items;
  for (const engine::JsonValue& entry : answer["friends"].elements()) {
    if (!entry.isObject()) continue;
    items.push_back({entry["uniqueuserid"].string().value_or(""),
                     entry["username"].string().value_or(""),
                     entry["profile_photo"].string().value_or("")});
  }
  return items;
}

}  // namespace mivara
