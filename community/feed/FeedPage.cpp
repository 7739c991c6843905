/*
 * Reads a feed's answer into a page of posts and works out how many pages the feed has, bounding
 * both the entries and the count.
 */
#include "community/feed/FeedPage.h"

#include <algorithm>

namespace mivara {

int FeedPage::pages() const {
  // Far more than any page count the feed keeps, and far from overflowing.
  constexpr long long kEnough = 1000000;
  // A negative total becomes 0, so it gives no pages.
  const long long total = std::clamp(totalPosts, 0LL, kEnough);
  // Adding 19 before dividing rounds up: 40 posts give 59 / 20 = 2 pages, 41 give 60 / 20 = 3.
  return static_cast<int>((total + kPageSize - 1) / kPageSize);
}

std::optional<double> FeedPage::newPostsOf(const engine::JsonValue& answer) {
  const engine::JsonValue n = answer["new_posts"];
  return n.isNumber() ? n.number() : std::nullopt;
}

FeedPage FeedPage::read(const engine::JsonValue& answer) {
  FeedPage page;
  page.newPosts = newPostsOf(answer);
  page.totalPosts = answer["total_posts"].countOf().value_or(0);
  const engine::JsonValue posts = answer["posts"];
  const std::size_t count = std::min<std::size_t>(posts.size(), kPageSize);
  if (!posts.isArray()) return page;
  page.posts.reserve(count);
  for (std::size_t i = 0; i < count; ++i) page.posts.push_back(PostItem::read(posts[i]));
  return page;
}

}  // namespace mivara
