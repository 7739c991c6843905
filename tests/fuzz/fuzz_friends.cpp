// The friends screen's answers (the friend list and a search's results) on any body: reading
// never crashes, throws or runs away.
#include <cstddef>
#include <cstdint>

#include "FuzzAnswer.h"
#include "community/friends/FriendItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto answer = fuzzing::answerOf(data, size);
  if (!answer) return 0;
  (void)mivara::FriendItem::listOf(*answer);
  return 0;
}
