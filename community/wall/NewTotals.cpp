/*
 * Turns the service's answer on new reactions into a badge number and list rows, going through the
 * kinds in a fixed order and tolerating missing or malformed fields.
 */
#include "community/wall/NewTotals.h"

#include <algorithm>
#include <array>
#include <string>

#include "community/ReactionKind.h"

namespace mivara {

namespace {

using Id = ReactionKind::Id;

constexpr std::array<Id, NewTotals::kKinds> kRowOrder{
    Id::Reaction, Id::Like, Id::Sterkte, Id::Troost, Id::Prick, Id::Schouder, Id::Follow};

}  // namespace

int NewTotals::countOf(const engine::JsonValue& count) {
  const auto n = count.countOf();
  if (n) return static_cast<int>(std::clamp<long long>(*n, 0, kCap));
  // Digits too many to read are far above the cap.
  const auto text = count.string();
  if (text && !text->empty() && text->find_first_not_of("0123456789") == std::string::npos)
    return kCap;
  return 0;
}

NewTotals NewTotals::of(const engine::JsonValue& answer) {
  NewTotals totals;
  int sum = 0;
  for (const Id id : kRowOrder) {
    const ReactionKind& kind = ReactionKind::of(id);
    const int count = countOf(answer[kind.count]);
    // Each count is at most 10, so seven kinds add up to 70 at most before the cap below.
    sum += count;
    const engine::JsonValue list = answer[kind.list];
    // The shorter of count and list decides: a count of 3 with two entries gives two rows. An
    // entry that is not an object is skipped but still uses up one of the count.
    const std::size_t take = std::min(static_cast<std::size_t>(count), list.size());
    for (std::size_t i = 0; i < take && list.isArray(); ++i) {
      const engine::JsonValue entry = list[i];
      if (!entry.isObject()) continue;
      totals.rows.push_back({std::string(kind.notificationKind),
                             {entry["id"].asText(), entry["username"].string().value_or(""),
                              entry["description"].string().value_or("")}});
    }
  }
  totals.sum = std::min(sum, kCap);
  return totals;
}

}  // namespace mivara
