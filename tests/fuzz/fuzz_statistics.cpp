// The own profile's statistics answer on any body, its date of joining split for the page:
// reading never crashes, throws or runs away.
#include <cstddef>
#include <cstdint>

#include "FuzzAnswer.h"
#include "app/account/UserStats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto answer = fuzzing::answerOf(data, size);
  if (!answer) return 0;
  (void)mivara::UserStats::read(*answer);
  return 0;
}
