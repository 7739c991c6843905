/*
 * Turns the mood service's answer into entries and derives from them what the graph and popup
 * show. Reading keeps score and date as the text that came; the bar's value, the label and the
 * long date are worked out on request.
 */
#include "exercises/mood/MoodEntry.h"

#include <algorithm>

#include "app/frame/Helpers.h"
#include "engine/data/Utf8.h"

namespace mivara {

namespace {

// Year, month and day, or nothing when the date is not three parts joined by "-".
std::vector<std::string> dateParts(const std::string& date) {
  std::vector<std::string> parts = split(date, "-");
  // The count is tested first, so front() is reached only once the split has given three parts.
  if (parts.size() != 3 || date.front() == '-') return {};
  return parts;
}

}  // namespace

std::vector<MoodEntry> MoodEntry::readItems(const engine::JsonValue& answer) {
  std::vector<MoodEntry> entries;
  const engine::JsonValue items = answer["items"];
  if (!items.isArray()) return entries;
  entries.reserve(items.size());
  for (const engine::JsonValue& item : items.elements()) entries.push_back(read(item));
  return entries;
}

MoodEntry MoodEntry::read(const engine::JsonValue& item) {
  MoodEntry entry;
  const engine::JsonValue score = item["score"];
  entry.score = score.asText();
  if (score.isNumber()) {
    entry.scoreValue = score.number().value_or(0);
  } else if (auto digits = score.countOf()) {
    // Reached only for a score that is no number; without a count either, scoreValue keeps its 0.
    entry.scoreValue = static_cast<double>(*digits);
  }
  entry.description = engine::cutToBytes(item["description"].asText(), kDescriptionBytes);
  entry.addedAt = item["added_at"].asText();
  return entry;
}

double MoodEntry::barScore() const {
  // A score of 12 counts as 10, a bar of 170 units, and -3 counts as 0.
  return std::clamp(scoreValue, kLowest, kHighest);
}

std::string MoodEntry::label() const {
  const auto parts = dateParts(addedAt);
  if (parts.empty()) return addedAt;
  return parts[2] + "/" + parts[1];
}

std::string MoodEntry::datum() const {
  const auto parts = dateParts(addedAt);
  if (parts.empty()) return addedAt;
  return parts[2] + "-" + parts[1] + "-" + parts[0];
}

}  // namespace mivara
