// The mood graph's answer on any body: every entry read, its bar held within the scale, its
// text within its limit, and its dates split for the labels and the popup.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzAnswer.h"
#include "exercises/mood/MoodEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto answer = fuzzing::answerOf(data, size);
  if (!answer) return 0;
  for (const mivara::MoodEntry& entry : mivara::MoodEntry::readItems(*answer)) {
    const double bar = entry.barScore();
    if (!(bar >= mivara::MoodEntry::kLowest && bar <= mivara::MoodEntry::kHighest)) std::abort();
    if (entry.description.size() > mivara::MoodEntry::kDescriptionBytes) std::abort();
    (void)entry.label();
    (void)entry.datum();
  }
  return 0;
}
