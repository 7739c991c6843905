/*
 * Each friend call first settles the caller from the session fields and only then picks what the
 * action runs. The two reading actions select the same three columns and share one helper that
 * turns rows into the reply's "friends" list. The two changing actions turn the uniqueuserid that
 * was sent into the internal row id before they write. Refusals are ordinary error replies, and
 * what a call changes lives in the database behind the context.
 */
#include "service/FriendCalls.h"

#include "service/Reply.h"

namespace standin {
namespace {

// Hits are capped so a short, common term does not list the whole membership.
constexpr int kMaxHits = 50;

// The search term as a LIKE pattern that matches it literally anywhere in a name.
std::string containsPattern(const std::string& text) {
  // The text "50%_a" becomes "%50\%\_a%": the outer percent signs stay wildcards, the inner signs
  // are escaped. The backslash must be escaped too, and it has to remain the character named by
  // ESCAPE in search().
  std::string pattern = "%";
  for (const char c : text) {
    if (c == '%' || c == '_' || c == '\\') pattern.push_back('\\');
    pattern.push_back(c);
  }
  pattern.push_back('%');
  return pattern;
}

// Control characters never belong in a name, and SQLite would end the pattern at a NUL byte,
// so "\0\0\0" would match every member.
bool hasControlCharacter(const std::string& text) {
  for (const char c : text) {
    // Where char is signed, the UTF-8 bytes of "é" are negative and would count as below 0x20; the
    // cast keeps accented names searchable.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return true;
  }
  return false;
}

// Reads columns by position, so a query passed in must select uniqueuserid, username and
// profile_photo in that order. No rows gives an empty array, not null.
nlohmann::json friendItems(SqlStatement& statement) {
  auto items = nlohmann::json::array();
  while (statement.step()) {
    items.push_back({{"uniqueuserid", statement.text(0)},
                     {"username", statement.text(1)},
                     {"profile_photo", statement.text(2)}});
  }
  return items;
}

}  // namespace

nlohmann::json FriendCalls::handle(std::string_view action, const FormFields& fields) {
  const auto caller = c_.sessions.caller(fields);
  if (!caller) return Reply::error(SessionCheck::kRefused);
  if (action == "getfriends") return list(*caller);
  if (action == "searchfriends") return search(*caller, fields.value("searchtext"));
  if (action == "insertfriend") return change(*caller, fields.value("uniquefriendid"), true);
  if (action == "deletefriend") return change(*caller, fields.value("uniquefriendid"), false);
  return Reply::error("Onbekende opdracht.");
}

nlohmann::json FriendCalls::list(std::int64_t callerId) {
  auto statement = c_.db.prepare(
      "SELECT u.uniqueuserid, u.username, u.profile_photo FROM friends f "
      "JOIN users u ON u.id = f.friend_id WHERE f.user_id = ? ORDER BY u.username");
  statement.bindAll(callerId);
  auto reply = Reply::ok();
  reply["friends"] = friendItems(statement);
  return reply;
}

nlohmann::json FriendCalls::search(std::int64_t callerId, const std::string& text) {
  if (text.size() < 3) return Reply::error("Vul eerst een zoekterm van minimaal 3 letters in");
  if (hasControlCharacter(text)) return Reply::error("Deze zoekterm kan niet worden gebruikt.");
  // By user name only: e-mail addresses are not for others to find.
  auto statement = c_.db.prepare(
      "SELECT uniqueuserid, username, profile_photo FROM users "
      "WHERE username LIKE ? ESCAPE '\\' AND id <> ? ORDER BY username LIMIT " +
      std::to_string(kMaxHits));
  statement.bindAll(containsPattern(text), callerId);
  auto reply = Reply::ok();
  reply["friends"] = friendItems(statement);
  return reply;
}

nlohmann::json FriendCalls::change(std::int64_t callerId, const std::string& uniqueFriendId,
                                   bool add) {
  const auto friendId = userByUniqueId(uniqueFriendId);
  if (!friendId) return Reply::error("Deze gebruiker bestaat niet.");
  if (*friendId == callerId) return Reply::error("Je kunt jezelf niet als vriend toevoegen.");
  // Writes only the row from the caller to the friend; the other member's own list stays as it is.
  // Removing someone who was not followed deletes nothing and still answers ok.
  auto statement =
      c_.db.prepare(add ? "INSERT OR IGNORE INTO friends (user_id, friend_id) VALUES (?, ?)"
                        : "DELETE FROM friends WHERE user_id = ? AND friend_id = ?");
  statement.bindAll(callerId, *friendId);
  statement.run();
  return Reply::ok();
}

std::optional<std::int64_t> FriendCalls::userByUniqueId(const std::string& uniqueuserid) const {
  // A field that was not sent arrives as "", so it ends here as an unknown user without a query.
  if (uniqueuserid.empty()) return std::nullopt;
  auto statement = c_.db.prepare("SELECT id FROM users WHERE uniqueuserid = ?");
  statement.bindAll(uniqueuserid);
  if (!statement.step()) return std::nullopt;
  return statement.integer(0);
}

}  // namespace standin
