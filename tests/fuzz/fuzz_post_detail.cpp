// The post-detail overlay's answers on any body: the post with its author and reactions, and
// the reaction list read again after a reaction is sent. Reading never crashes, throws or runs
// away.
#include <cstddef>
#include <cstdint>

#include "FuzzAnswer.h"
#include "community/FeedTimes.h"
#include "community/detail/PostDetail.h"
#include "community/detail/ReactionItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto answer = fuzzing::answerOf(data, size);
  if (!answer) return 0;
  if (const auto detail = mivara::PostDetail::fromAnswer(*answer)) {
    (void)mivara::dateLine(detail->publishAt);
    for (const auto& reaction : detail->reactions) (void)mivara::dateLine(reaction.addedAt);
  }
  for (const auto& reaction : mivara::ReactionItem::readList((*answer)["reactions"]))
    (void)mivara::dateLine(reaction.addedAt);
  return 0;
}
