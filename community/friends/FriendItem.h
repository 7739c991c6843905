#pragma once

#include <string>
#include <vector>

#include "engine/data/JsonValue.h"

namespace mivara {

// One user of the friends lists, as "getfriends" and "searchfriends" give it.
struct FriendItem {
  std::string uniqueuserid;  // the user's opaque id, sent back as `uniquefriendid`
  std::string username;
  std::string profile_photo;  // its "thumb_" variant is the row's thumbnail

  // The entries of `friends` in the order given; an answer without it is an empty list. An
  // entry that is not an object is left out; a field that is not a text counts as "".
  static std::vector<FriendItem> listOf(const engine::JsonValue& answer);
};

}  // namespace mivara
