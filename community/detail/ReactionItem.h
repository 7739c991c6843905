#pragma once

#include <span>
#include <string>
#include <vector>

#include "community/ReactionKind.h"
#include "engine/data/JsonValue.h"

namespace mivara {

// One reaction on a post, as the post detail and the answer to a reaction list them. Nothing
// in an entry can make reading fail: a missing value reads as "".
struct ReactionItem {
  std::string username;
  std::string addedAt;
  std::string description;
  // The kinds chosen, in the order a reaction row shows their icons.
  std::vector<ReactionKind::Id> kinds;

  static ReactionItem read(const engine::JsonValue& entry);
  // Every entry of a list; an absent list, or anything but a list, is empty.
  static std::vector<ReactionItem> readList(const engine::JsonValue& list);
  // A kind is chosen unless its flag is the text "0": absent, a number (even 0) or any other
  // text all count as chosen.
  static bool flagSet(const engine::JsonValue& flag);
  // The icons of a reaction row from left to right: like, strength, shoulder pat, comfort, pin.
  static std::span<const ReactionKind::Id> rowIconOrder();
};

}  // namespace mivara
