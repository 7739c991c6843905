/*
 * Issues session tokens and looks up the account for a token and user id pair; the join makes both
 * belong to one account.
 */
#include "service/SessionCheck.h"

namespace standin {

std::optional<std::int64_t> SessionCheck::caller(const std::string& sessionid,
                                                 const std::string& uniqueuserid) const {
  // Empty values are refused before the query, so they can't match an empty stored one.
  if (sessionid.empty() || uniqueuserid.empty()) return std::nullopt;
  auto guard = db_.lock();
  auto statement = db_.prepare(
      "SELECT u.id FROM sessions s JOIN users u ON u.id = s.user_id "
      "WHERE s.token = ? AND u.uniqueuserid = ?");
  statement.bindAll(sessionid, uniqueuserid);
  if (!statement.step()) return std::nullopt;
  return statement.integer(0);
}

std::string SessionCheck::open(std::int64_t userId) {
  // 48 hexadecimal digits, from the default of 24 bytes.
  const std::string token = tokens_.next();
  auto guard = db_.lock();
  auto statement = db_.prepare("INSERT INTO sessions (token, user_id) VALUES (?, ?)");
  statement.bindAll(token, userId);
  statement.run();
  return token;
}

}  // namespace standin
