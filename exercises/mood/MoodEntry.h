#pragma once

#include <string>
#include <vector>

#include "engine/data/JsonValue.h"

namespace mivara {

// One stored mood of the user, as the mood history answers it: its score, the circumstances
// written with it and its date (year-month-day). Values arrive as the service wrote them; what
// the graph draws from them is read here, so a malformed value never breaks the graph.
struct MoodEntry {
  static constexpr double kLowest = 0, kHighest = 10;
  // Longer than the popup's area can ever show; a longer text is cut at a whole character.
  static constexpr std::size_t kDescriptionBytes = 1000;

  std::string score;      // as it came: the popup shows it so
  double scoreValue = 0;  // its value, 0 when it is no number
  std::string description;
  std::string addedAt;

  // The entries of an answer, in its order; none when `items` is missing or no list.
  static std::vector<MoodEntry> readItems(const engine::JsonValue& answer);
  static MoodEntry read(const engine::JsonValue& item);

  // The score the bar stands for: a number or a text of digits held within 0 to 10; anything
  // else counts as 0, which draws no bar.
  double barScore() const;
  // Day "/" month under the bar, and day "-" month "-" year in the popup; a date that does not
  // split into three parts is shown as it came.
  std::string label() const;
  std::string datum() const;
};

}  // namespace mivara
