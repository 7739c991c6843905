// Splitting the service's times and cutting UTF-8 text, on any text: the card's and the
// overlays' date lines, the statistics' date, the mood graph's labels, the service's own
// timestamps and the second after one, and the byte cut that every limited field uses.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/account/UserStats.h"
#include "community/FeedTimes.h"
#include "engine/data/Utf8.h"
#include "exercises/mood/MoodEntry.h"
#include "service/ServiceClock.h"

namespace {

// Whether the bytes are well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
bool isUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80         ? 1
                         : (lead >> 5) == 6  ? 2
                         : (lead >> 4) == 14 ? 3
                         : (lead >> 3) == 30 ? 4
                                             : 0;
    if (length == 0 || i + length > text.size()) return false;
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::size_t limit = input.ConsumeIntegralInRange<std::size_t>(0, 300);
  const std::string text = input.ConsumeRemainingBytesAsString();

  (void)mivara::dateLine(text);
  (void)mivara::UserStats::dayMonthYear(text);
  mivara::MoodEntry entry;
  entry.addedAt = text;
  (void)entry.label();
  (void)entry.datum();

  // The second after a service time is a later time of the same form, or the time itself.
  const std::string next = standin::ServiceClock::secondAfter(text);
  if (next != text && !(standin::ServiceClock::isTimestamp(text) &&
                        standin::ServiceClock::isTimestamp(next) && next > text)) {
    std::abort();
  }

  // The cut is a start of the text within the limit; of UTF-8 it keeps whole characters only,
  // and drops no more than the one character that did not fit.
  const std::string cut = engine::cutToBytes(text, limit);
  if (cut.size() > limit || text.compare(0, cut.size(), cut) != 0) std::abort();
  if (text.size() <= limit && cut != text) std::abort();
  if (isUtf8(text)) {
    if (!isUtf8(cut)) std::abort();
    // Of the character that did not fit, at most three bytes were within the limit.
    if (cut.size() + 3 < std::min(limit, text.size())) std::abort();
  }
  return 0;
}
