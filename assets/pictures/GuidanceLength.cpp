/*
 * Turns a sound's duration into whole minutes, and a count into Dutch text. guidanceMinutes reads
 * the file and leaves the rounding to nearestMinute; countInWords works on its own.
 */
#include "assets/pictures/GuidanceLength.h"

#include <array>
#include <stdexcept>

#include "engine/backends/headless/HeadlessAudioLength.h"

namespace assets {

int guidanceMinutes(const std::filesystem::path& resourceDir, const std::string& exerciseId) {
  const std::string file = "sounds/" + exerciseId + ".mp3";
  const auto ms = engine::readMpegAudioDurationMs(resourceDir / file);
  // An unreadable length and a zero one both throw, but a sound under half a minute passes and
  // gives 0.
  if (!ms || *ms <= 0)
    throw std::runtime_error(file + " is missing or holds no audio, so its length is unknown");
  return nearestMinute(*ms);
}

int nearestMinute(long long ms) {
  // 89999 ms gives 1, 90000 gives 2.
  return static_cast<int>((ms + 30000) / 60000);
}

std::string countInWords(int count) {
  static const std::array<const char*, 21> kWords = {
      "nul",      "een",      "twee",    "drie",      "vier",     "vijf",      "zes",
      "zeven",    "acht",     "negen",   "tien",      "elf",      "twaalf",    "dertien",
      "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien", "twintig"};
  // "nul" keeps index equal to count; 0, negatives and 21 upwards become digits.
  if (count > 0 && count < static_cast<int>(kWords.size())) return kWords[count];
  return std::to_string(count);
}

}  // namespace assets
