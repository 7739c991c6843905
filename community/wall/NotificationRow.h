#pragma once

#include <string>

namespace mivara {

// An entry of a list of the new totals: the post concerned, the name the row shows and, for a
// reaction on a followed post, that post's text.
struct NotificationInfo {
  std::string id;  // handed to the post-detail overlay unchanged
  std::string username;
  std::string description;
};

// One row of the notification list: an entry and its kind ("reaction", "like", "sterkte",
// "troost", "pins", "schouder" or "follow").
struct NotificationRow {
  std::string kind;
  NotificationInfo info;

  // What the row says.
  std::string text() const;
};

}  // namespace mivara
