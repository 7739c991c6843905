#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "service/ServiceDatabase.h"
#include "service/ValueForms.h"

namespace standin {

// One page of the mood wall or of a user's bulletin board (`FeedPage`), newest first.
//
// Pages follow each other by time alone: the app asks for the posts older than the last one it
// drew (`last_publish_date`), to the second. So that posts sharing that second are neither lost
// nor shown twice, a page never ends inside a second: when the post after a full page has the
// same time as the page's last post, the page ends before that second begins. Only a second
// holding more than a whole page is cut, as there is nothing else to cut at. New posts never
// share a second (PostTimes), so that cut is left only for posts a store held from before.
class FeedPages {
 public:
  enum class Feed { MoodWall, Board };

  struct Request {
    Feed feed = Feed::MoodWall;
    std::int64_t callerId = 0;  // 0: nobody signed in
    std::string firstPublishDate;
    std::string lastPublishDate;
    bool friendsOnly = false;
  };

  static constexpr int kPageSize = 20;

  FeedPages(const ServiceDatabase& db, const ValueForms& forms) : db_(db), forms_(forms) {}

  // The page as the answer's fields (`new_posts`, `total_posts`, `posts`), with status "OK".
  nlohmann::json page(const Request& request) const;

 private:
  std::string filter(const Request& request) const;
  std::int64_t count(const Request& request, const std::string& extra,
                     const std::string& time) const;

  const ServiceDatabase& db_;
  const ValueForms& forms_;
};

}  // namespace standin
