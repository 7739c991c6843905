/*
 * Writes a local date as the service's time text, and rearranges such text into a display line by
 * splitting and rejoining it. Digits are never parsed or checked for range.
 */
#include "community/FeedTimes.h"

#include <cstdio>
#include <vector>

namespace mivara {

namespace {

// The pieces between separators; nothing when a piece is empty, so "2024--05" does not split.
std::vector<std::string_view> pieces(std::string_view text, char separator) {
  // The pieces are views into the text and stay valid only as long as its characters do.
  std::vector<std::string_view> out;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(separator, from);
    const std::string_view piece = text.substr(from, at == std::string_view::npos ? at : at - from);
    // Empty text and a leading or trailing separator also end here.
    if (piece.empty()) return {};
    out.push_back(piece);
    if (at == std::string_view::npos) return out;
    from = at + 1;
  }
}

}  // namespace

std::string dateLine(std::string_view publishAt) {
  const auto halves = pieces(publishAt, ' ');
  if (halves.size() != 2) return std::string(publishAt);
  const auto date = pieces(halves[0], '-');
  const auto time = pieces(halves[1], ':');
  // Seconds may be absent and are dropped: "2024-05-03 09:07:21" becomes "03-05-2024 om 09:07
  // uur".
  if (date.size() != 3 || time.size() < 2 || time.size() > 3) return std::string(publishAt);
  std::string line;
  line.append(date[2]).append("-").append(date[1]).append("-").append(date[0]);
  line.append(" om ").append(time[0]).append(":").append(time[1]).append(" uur");
  return line;
}

std::string publishTimestamp(const engine::LocalDate& d) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour,
                d.minute, d.second);
  return text;
}

}  // namespace mivara
