#pragma once

#include <optional>
#include <vector>

#include "community/feed/PostItem.h"
#include "engine/data/JsonValue.h"

namespace mivara {

// The answer to a page request of a feed: how many posts are newer than the first date sent,
// how many the feed holds, and this page's posts, newest first.
struct FeedPage {
  static constexpr int kPageSize = 20;

  // `new_posts` counts only as a JSON number, since it is compared with 0.
  std::optional<double> newPosts;
  // `total_posts`, a number or a text of digits; anything else counts as 0.
  long long totalPosts = 0;
  // At most a page of entries; a longer list is cut, so no visit ever holds more.
  std::vector<PostItem> posts;

  bool hasNewPosts() const { return newPosts && *newPosts > 0; }
  // The smallest whole number of pages not below totalPosts / 20 (0 for no posts).
  int pages() const;

  static FeedPage read(const engine::JsonValue& answer);
  // Only the answer's `new_posts` (the new-post poll never reads its posts).
  static std::optional<double> newPostsOf(const engine::JsonValue& answer);
};

}  // namespace mivara
