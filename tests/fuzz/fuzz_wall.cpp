// The mood wall's and the board's answers on any body: a feed page with its posts and totals,
// the new-post poll's count, and the reaction notifications' totals and rows. Reading never
// crashes, throws or runs away, and what the screens count with stays in its bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzAnswer.h"
#include "community/FeedTimes.h"
#include "community/feed/FeedPage.h"
#include "community/wall/NewTotals.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto answer = fuzzing::answerOf(data, size);
  if (!answer) return 0;
  const mivara::FeedPage page = mivara::FeedPage::read(*answer);
  if (page.pages() < 0) std::abort();
  for (const mivara::PostItem& post : page.posts) (void)mivara::dateLine(post.publishAt);
  (void)mivara::FeedPage::newPostsOf(*answer);

  const mivara::NewTotals totals = mivara::NewTotals::of(*answer);
  if (totals.sum < 0 || totals.sum > mivara::NewTotals::kCap) std::abort();
  if (totals.rows.size() >
      static_cast<std::size_t>(mivara::NewTotals::kKinds * mivara::NewTotals::kCap)) {
    std::abort();
  }
  return 0;
}
