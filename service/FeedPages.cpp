/*
 * Builds a feed page by running one query for the posts and up to two for the counts. All of them
 * share the condition from `filter`, so the totals cover the same selection of posts as the page
 * does. Values reach the SQL as bound parameters, numbered the same way in each query.
 */
#include "service/FeedPages.h"

#include <vector>

#include "service/Reply.h"
#include "service/ServiceClock.h"

namespace standin {
namespace {

struct Row {
  nlohmann::json item;
  std::string publishAt;
};

}  // namespace

// The mood wall condition does not need the caller, yet `?1 = ?1` keeps parameter 1 in the
// statement so that callers can bind it for either feed. With `friendsOnly` the caller's own posts
// stay in.
std::string FeedPages::filter(const Request& request) const {
  // Fixed fragments only; the caller's id is parameter 1 and a time parameter 2.
  std::string where =
      request.feed == Feed::MoodWall ? "p.privately = 0 AND ?1 = ?1" : "p.user_id = ?1";
  if (request.friendsOnly) {
    where +=
        " AND (p.user_id = ?1 OR p.user_id IN (SELECT friend_id FROM friends WHERE user_id = "
        "?1))";
  }
  return where;
}

// `extra` may use `?2` for `time`; without it the statement has one parameter and the time is not
// bound. COUNT gives a row even when no post matches, so the result of `step` needs no check.
std::int64_t FeedPages::count(const Request& request, const std::string& extra,
                              const std::string& time) const {
  auto statement = db_.prepare("SELECT COUNT(*) FROM posts p WHERE " + filter(request) + extra);
  statement.bind(1, request.callerId);
  if (statement.parameterCount() >= 2) statement.bind(2, time);
  statement.step();
  return statement.integer(0);
}

nlohmann::json FeedPages::page(const Request& request) const {
  const bool morePage = !request.lastPublishDate.empty();
  // COALESCE turns the empty sum of a post without reactions into 0. One row more than a page is
  // fetched, only to see whether the cut would fall inside a second.
  auto statement = db_.prepare(
      "SELECT p.id, u.username, p.publish_at, p.description, p.served_image, u.profile_photo, "
      "p.exercise_type, p.exercise_id, "
      "(SELECT COALESCE(SUM(like_flag), 0) FROM reactions WHERE post_id = p.id), "
      "(SELECT COALESCE(SUM(sterkte), 0) FROM reactions WHERE post_id = p.id), "
      "(SELECT COALESCE(SUM(troost), 0) FROM reactions WHERE post_id = p.id), "
      "(SELECT COALESCE(SUM(schouder), 0) FROM reactions WHERE post_id = p.id), "
      "(SELECT COALESCE(SUM(prick), 0) FROM reactions WHERE post_id = p.id), "
      "(SELECT COUNT(*) FROM reactions WHERE post_id = p.id AND description <> '') "
      "FROM posts p JOIN users u ON u.id = p.user_id WHERE " +
      filter(request) + (morePage ? " AND p.publish_at < ?2" : "") +
      " ORDER BY p.publish_at DESC, p.id DESC LIMIT " + std::to_string(kPageSize + 1));
  statement.bind(1, request.callerId);
  if (morePage) statement.bind(2, request.lastPublishDate);

  std::vector<Row> rows;
  while (statement.step()) {
    // Counters and the type travel as texts: the app compares them with "0".
    nlohmann::json item = {
        {"id", forms_.either(statement.integer(0), ValueForms::Form::Text)},
        {"username", statement.text(1)},
        {"publish_at", statement.text(2)},
        {"description", statement.text(3)},
        {"image", statement.text(4)},
        {"profile_photo", statement.text(5)},
        {"exercise_type_id", ValueForms::text(statement.integer(6))},
        {"exercise_id", forms_.either(statement.integer(7), ValueForms::Form::Text)},
        {"sum_like", ValueForms::text(statement.integer(8))},
        {"sum_sterkte", ValueForms::text(statement.integer(9))},
        {"sum_troost", ValueForms::text(statement.integer(10))},
        {"sum_schouder", ValueForms::text(statement.integer(11))},
        {"sum_prick", ValueForms::text(statement.integer(12))},
        {"sum_reaction", forms_.either(statement.integer(13), ValueForms::Form::Text)}};
    rows.push_back({std::move(item), statement.text(2)});
  }

  std::size_t keep = rows.size();
  if (rows.size() > static_cast<std::size_t>(kPageSize)) {
    keep = kPageSize;
    // Say rows 18, 19 and 20, counted from 0, share a second: `keep` goes from 20 to 18, and the
    // next page, older than row 17, starts with row 18. If the whole page has that one time,
    // `keep` reaches 0 and the full page is sent after all, as an empty one would give the app no
    // time to go on from.
    const std::string& boundary = rows[kPageSize - 1].publishAt;
    if (rows[kPageSize].publishAt == boundary) {
      while (keep > 0 && rows[keep - 1].publishAt == boundary) --keep;
      if (keep == 0) keep = kPageSize;
    }
  }

  auto posts = nlohmann::json::array();
  for (std::size_t i = 0; i < keep; ++i) posts.push_back(std::move(rows[i].item));

  // `new_posts` is compared with 0 by the app, so it is always a number.
  const std::int64_t newer =
      ServiceClock::isTimestamp(request.firstPublishDate)
          ? count(request, " AND p.publish_at > ?2", request.firstPublishDate)
          : 0;
  auto reply = Reply::ok();
  reply["new_posts"] = ValueForms::number(newer);
  // Counts the whole feed, whatever page was asked for.
  reply["total_posts"] = forms_.either(count(request, "", ""), ValueForms::Form::Number);
  reply["posts"] = std::move(posts);
  return reply;
}

}  // namespace standin
