/*
 * Stores reactions to posts and reports which ones are new to a member. Adding goes through
 * PostAccess, writes one row and answers with the post's reactions, read after the insert. The
 * totals rest on a mark kept with the user, totals_seen: reactions with a higher id are new, and
 * the call moves the mark on once it has collected them. Asking for totals is therefore a write,
 * and a second call right after the first reports nothing unless a reaction came in between.
 */
#include "service/ReactionCalls.h"

#include <array>

#include "service/PostAccess.h"
#include "service/ReactionList.h"
#include "service/Reply.h"

namespace standin {

nlohmann::json ReactionCalls::handle(std::string_view action, const FormFields& fields) {
  const auto caller = c_.sessions.caller(fields);
  if (!caller) return Reply::error(SessionCheck::kRefused);
  if (action == "add") return add(*caller, fields);
  if (action == "get_new_totals") return newTotals(*caller);
  return Reply::error("Onbekende opdracht.");
}

nlohmann::json ReactionCalls::add(std::int64_t callerId, const FormFields& fields) {
  // The post is checked before the input, so a hidden post gives the same answer whatever else was
  // sent.
  const auto post = PostAccess(c_.db).visible(fields.value("posts_id"), callerId);
  if (!post) return Reply::error(PostAccess::kNotFound);
  // Only the exact text "1" sets a flag; an absent or garbled one counts as not chosen.
  auto flag = [&fields](const char* name) -> std::int64_t {
    return fields.value(name) == "1" ? 1 : 0;
  };
  const std::string description = fields.value("description");
  // The order is that of the flag columns in the insert below, which takes the values by index.
  const std::array<std::int64_t, 5> kinds = {flag("like"), flag("sterkte"), flag("troost"),
                                             flag("schouder"), flag("prick")};
  bool anyKind = false;
  for (const auto kind : kinds) anyKind = anyKind || kind != 0;
  if (description.empty() && !anyKind) {
    return Reply::error("Vul een reactie in of kies een van de icoontjes.");
  }
  auto statement = c_.db.prepare(
      "INSERT INTO reactions (post_id, user_id, description, like_flag, sterkte, troost, "
      "schouder, prick, added_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  statement.bindAll(post->id, callerId, description, kinds[0], kinds[1], kinds[2], kinds[3],
                    kinds[4], c_.clock.now());
  statement.run();
  auto reply = Reply::ok();
  reply["reactions"] = ReactionList::forPost(c_.db, post->id);
  return reply;
}

nlohmann::json ReactionCalls::newTotals(std::int64_t callerId) {
  // The highest id is taken over the whole table, not just the caller's posts. COALESCE turns the
  // null of an empty table into 0.
  auto seenQuery = c_.db.prepare(
      "SELECT totals_seen, (SELECT COALESCE(MAX(id), 0) FROM reactions) FROM users WHERE id = ?");
  seenQuery.bindAll(callerId);
  if (!seenQuery.step()) return Reply::error(SessionCheck::kRefused);
  const std::int64_t seen = seenQuery.integer(0);
  const std::int64_t latest = seenQuery.integer(1);

  // One kind of reaction: the reply key for its number, the reply key for its rows, and the column
  // of the query below that tells whether a reaction counts.
  struct Kind {
    const char* count;
    const char* list;
    int column;  // -1: a text reaction
  };
  // The column numbers follow the select list of the query below and must change with it. The rows
  // here are in another order: "prick" is column 7 and stands before "schouder", column 6.
  static constexpr std::array<Kind, 6> kKinds = {{{"reactions", "reactions_info", -1},
                                                  {"like", "like_info", 3},
                                                  {"sterkte", "sterkte_info", 4},
                                                  {"troost", "troost_info", 5},
                                                  {"prick", "prick_info", 7},
                                                  {"schouder", "schouder_info", 6}}};
  std::array<nlohmann::json, 6> lists;
  // A default json value is null; this makes a kind without new reactions answer with an empty
  // list.
  for (auto& list : lists) list = nlohmann::json::array();

  // New reactions by others to the caller's own posts, newest first.
  auto own = c_.db.prepare(
      "SELECT r.post_id, ru.username, r.description, r.like_flag, r.sterkte, r.troost, "
      "r.schouder, r.prick FROM reactions r JOIN posts p ON p.id = r.post_id "
      "JOIN users ru ON ru.id = r.user_id "
      "WHERE r.id > ?1 AND p.user_id = ?2 AND r.user_id <> ?2 ORDER BY r.id DESC");
  own.bindAll(seen, callerId);
  while (own.step()) {
    // One reaction can count more than once: a text with "like" set lands in both "reactions" and
    // "like".
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
      const bool counts =
          kKinds[k].column < 0 ? !own.text(2).empty() : own.integer(kKinds[k].column) != 0;
      if (!counts) continue;
      lists[k].push_back({{"id", c_.forms.either(own.integer(0), ValueForms::Form::Text)},
                          {"username", own.text(1)}});
    }
  }

  // For a followed post the row names the post's author and quotes its text.
  auto followed = c_.db.prepare(
      "SELECT p.id, au.username, p.description FROM reactions r "
      "JOIN follows f ON f.post_id = r.post_id AND f.user_id = ?2 "
      "JOIN posts p ON p.id = r.post_id JOIN users au ON au.id = p.user_id "
      "WHERE r.id > ?1 AND p.user_id <> ?2 AND r.user_id <> ?2 ORDER BY r.id DESC");
  // The caller's own posts are left out, as the lists above cover them. There is one row per
  // reaction, so three new ones on a followed post give three rows.
  followed.bindAll(seen, callerId);
  auto followList = nlohmann::json::array();
  while (followed.step()) {
    followList.push_back({{"id", c_.forms.either(followed.integer(0), ValueForms::Form::Text)},
                          {"username", followed.text(1)},
                          {"description", followed.text(2)}});
  }

  // Writes the id read at the start, not a fresh maximum. With seen 10 and latest 14 the next call
  // starts after 14, so a reaction 15 that arrives meanwhile is still reported then.
  auto mark = c_.db.prepare("UPDATE users SET totals_seen = ? WHERE id = ?");
  mark.bindAll(latest, callerId);
  mark.run();

  auto reply = Reply::ok();
  for (std::size_t k = 0; k < kKinds.size(); ++k) {
    // The size must be read before the list is moved into the reply on the next step.
    reply[kKinds[k].count] =
        c_.forms.either(static_cast<std::int64_t>(lists[k].size()), ValueForms::Form::Number);
    reply[kKinds[k].list] = std::move(lists[k]);
  }
  reply["follow"] =
      c_.forms.either(static_cast<std::int64_t>(followList.size()), ValueForms::Form::Number);
  reply["follow_info"] = std::move(followList);
  return reply;
}

}  // namespace standin
