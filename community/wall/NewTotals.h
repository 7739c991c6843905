#pragma once

#include <vector>

#include "engine/data/JsonValue.h"

#include "community/wall/NotificationRow.h"

namespace mivara {

// The answer to "get_new_totals": a count per notification kind and the rows of the list.
struct NewTotals {
  static constexpr int kCap = 10;
  static constexpr int kKinds = 7;

  int sum = 0;  // of the counts, capped at 10: the badge to show, 0 for none
  std::vector<NotificationRow> rows;

  // A count is a number or a text of digits; absent or anything else is 0, and each is capped
  // at 10. Of each kind's list the first entries, as many as its count, become rows, in the
  // order reaction, like, sterkte, troost, pins, schouder, follow.
  static NewTotals of(const engine::JsonValue& answer);
  static int countOf(const engine::JsonValue& count);
};

}  // namespace mivara
