/*
 * Turns the service's JSON entries into reactions, keeping the order of the list and passing over
 * no entry, however incomplete.
 */
#include "community/detail/ReactionItem.h"

#include <array>

namespace mivara {

namespace {

using Id = ReactionKind::Id;

constexpr std::array<Id, 5> kRowIconOrder{Id::Like, Id::Sterkte, Id::Schouder, Id::Troost,
                                          Id::Prick};

}  // namespace

std::span<const ReactionKind::Id> ReactionItem::rowIconOrder() {
  return kRowIconOrder;
}

bool ReactionItem::flagSet(const engine::JsonValue& flag) {
  const auto text = flag.string();
  // "0" gives false, while "1" and "" give true. An entry with no flags at all therefore gets all
  // five kinds.
  return !(text && *text == "0");
}

ReactionItem ReactionItem::read(const engine::JsonValue& entry) {
  ReactionItem item;
  item.username = entry["username"].asText();
  item.addedAt = entry["added_at"].asText();
  item.description = entry["description"].asText();
  // Walking the icon order, not the entry's own, is what puts kinds in the order the row draws
  // them.
  for (Id kind : kRowIconOrder)
    if (flagSet(entry[ReactionKind::of(kind).flag])) item.kinds.push_back(kind);
  return item;
}

std::vector<ReactionItem> ReactionItem::readList(const engine::JsonValue& list) {
  std::vector<ReactionItem> items;
  if (!list.isArray()) return items;
  for (const engine::JsonValue& entry : list.elements()) items.push_back(read(entry));
  return items;
}

}  // namespace mivara
