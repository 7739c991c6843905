/*
 * Serves the feed and post calls as JSON. A call is tied to a signed-in member first, except that
 * the feeds also answer callers without a session, who then count as id 0. Calls about one
 * existing post go through PostAccess before they read or write, so a hidden post and a missing
 * one get the same answer. Nothing here takes the store's lock, while adding a post needs it held
 * from the choice of its time to the insert.
 */
#include "service/PostCalls.h"

#include "service/FeedPages.h"
#include "service/PostAccess.h"
#include "service/PostTimes.h"
#include "service/ReactionList.h"
#include "service/Reply.h"
#include "service/ServiceClock.h"

namespace standin {

nlohmann::json PostCalls::handle(std::string_view action, const FormFields& fields) {
  const bool isFeed = action == "get_moodwall" || action == "get_prikbord";
  const auto caller = c_.sessions.caller(fields);
  if (!caller) {
    // Nobody signed in still sees the public wall (and an empty board); a pair that is sent
    // but does not belong together is refused like everywhere else.
    if (isFeed && SessionCheck::isAnonymous(fields)) return feedPage(action, 0, fields);
    return Reply::error(SessionCheck::kRefused);
  }
  // From here on the caller is a known member, so the methods below can use the id as the owner of
  // what they write.
  if (isFeed) return feedPage(action, *caller, fields);
  if (action == "get_detail") return detail(*caller, fields);
  if (action == "add") return add(*caller, fields);
  if (action == "delete") return remove(*caller, fields);
  if (action == "add_follow") return follow(*caller, fields, true);
  if (action == "delete_follow") return follow(*caller, fields, false);
  return Reply::error("Onbekende opdracht.");
}

nlohmann::json PostCalls::feedPage(std::string_view action, std::int64_t callerId,
                                   const FormFields& fields) {
  FeedPages::Request request;
  request.feed = action == "get_moodwall" ? FeedPages::Feed::MoodWall : FeedPages::Feed::Board;
  request.callerId = callerId;
  // A field that was not sent arrives as "", so the request cannot tell an absent date from an
  // empty one.
  request.firstPublishDate = fields.value("first_publish_date");
  request.lastPublishDate = fields.value("last_publish_date");
  request.friendsOnly = fields.value("show_posts_friends_only") == "1";
  // An empty date passes, as a feed may be asked for without one; other text must be a full
  // timestamp before it reaches the paging.
  if (!request.lastPublishDate.empty() && !ServiceClock::isTimestamp(request.lastPublishDate)) {
    return Reply::error("Ongeldige datum.");
  }
  return FeedPages(c_.db, c_.forms).page(request);
}

nlohmann::json PostCalls::detail(std::int64_t callerId, const FormFields& fields) {
  // The privacy check has to come first: the query below selects by id alone and would return
  // another member's private post.
  const auto post = PostAccess(c_.db).visible(fields.value("id"), callerId);
  if (!post) return Reply::error(PostAccess::kNotFound);
  // Sends served_image, not image: for a private post the uploaded name serves no picture. ?1 is
  // used twice, so the two values bound below fill three places.
  auto statement = c_.db.prepare(
      "SELECT u.uniqueuserid, u.username, u.bio, p.served_image, u.profile_photo, p.description, "
      "p.publish_at, "
      "EXISTS (SELECT 1 FROM friends WHERE user_id = ?1 AND friend_id = u.id), "
      "EXISTS (SELECT 1 FROM follows WHERE user_id = ?1 AND post_id = p.id) "
      "FROM posts p JOIN users u ON u.id = p.user_id WHERE p.id = ?2");
  statement.bindAll(callerId, post->id);
  // The join needs the author's row as well, so a post without one counts as not found.
  if (!statement.step()) return Reply::error(PostAccess::kNotFound);
  nlohmann::json detail = {{"uniqueuserid", statement.text(0)},
                           {"username", statement.text(1)},
                           {"bio", statement.text(2)},
                           {"image", statement.text(3)},
                           {"profile_photo", statement.text(4)},
                           {"description", statement.text(5)},
                           {"publish_at", statement.text(6)},
                           {"is_friend", ValueForms::number(statement.integer(7))},
                           {"follow", ValueForms::number(statement.integer(8))},
                           {"reactions", ReactionList::forPost(c_.db, post->id)}};
  auto reply = Reply::ok();
  // The reply holds a list even for one post. array() is spelled out because plain braces around a
  // single json value can yield that value itself.
  reply["posts"] = nlohmann::json::array({std::move(detail)});
  return reply;
}

nlohmann::json PostCalls::add(std::int64_t callerId, const FormFields& fields) {
  const std::string description = fields.value("description");
  const std::string image = fields.value("image");
  if (description.empty() && image.empty())
    return Reply::error("Vul een tekst in of kies een foto.");
  if (!image.empty()) {
    // The name becomes the key of the uploaded picture: it must be a plain name, and not one
    // that another member's post already uses (its upload would replace their photo).
    auto taken = c_.db.prepare("SELECT 1 FROM posts WHERE image = ? AND user_id <> ?");
    // Only other members' posts count, so a member may use the same picture in several posts.
    taken.bindAll(image, callerId);
    if (!PictureStore::isPlainName(image) || taken.step()) {
      return Reply::error("Deze foto kan niet worden gebruikt.");
    }
  }
  // Anything but an explicit 0 keeps the post private: a garbled flag never publishes.
  const std::int64_t privately = fields.value("privately") == "0" ? 0 : 1;
  auto statement = c_.db.prepare(
      "INSERT INTO posts (user_id, description, image, served_image, privately, publish_at) "
      "VALUES (?, ?, ?, ?, ?, ?)");
  // The served name is fixed here, once, together with the privacy flag. unused() may move the
  // time on: if a post already holds 12:00:00 and none holds 12:00:01, the new one gets 12:00:01.
  statement.bindAll(callerId, description, image,
                    PictureStore::servedName(image, privately != 0, c_.tokens), privately,
                    PostTimes::unused(c_.db, c_.clock.now()));
  statement.run();
  return Reply::ok();
}

nlohmann::json PostCalls::remove(std::int64_t callerId, const FormFields& fields) {
  const auto post = PostAccess(c_.db).visible(fields.value("id"), callerId);
  if (!post) return Reply::error(PostAccess::kNotFound);
  // Reached only for another member's public post. A private one has already been answered as not
  // found, so this message does not give away that it exists.
  if (post->authorId != callerId) return Reply::error("Je kunt alleen je eigen posts verwijderen.");
  auto statement = c_.db.prepare("DELETE FROM posts WHERE id = ?");
  statement.bindAll(post->id);
  statement.run();
  return Reply::ok();
}

nlohmann::json PostCalls::follow(std::int64_t callerId, const FormFields& fields, bool on) {
  // Following and unfollowing pass the same check, so an id the caller may not see gives the same
  // error both ways.
  const auto post = PostAccess(c_.db).visible(fields.value("id"), callerId);
  if (!post) return Reply::error(PostAccess::kNotFound);
  // Both statements take the member first and the post second, so one bind serves either.
  // Unfollowing a post that was not followed changes nothing and answers ok.
  auto statement =
      c_.db.prepare(on ? "INSERT OR IGNORE INTO follows (user_id, post_id) VALUES (?, ?)"
                       : "DELETE FROM follows WHERE user_id = ? AND post_id = ?");
  statement.bindAll(callerId, post->id);
  statement.run();
  return Reply::ok();
}

}  // namespace standin
