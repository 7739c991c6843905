/*
 * Answers the account actions of the web service: logging in, signing up, reading and changing a
 * profile, and counting a user's activity. handle picks the method by the action's name; apart
 * from login and sign-up, an action runs for the user its session belongs to. Login, sign-up and a
 * profile change all end in sessionReply, which opens a session and returns its id. The methods
 * share the database, sessions, clock and tokens through c_, and report failures as error replies.
 */
#include "service/AccountCalls.h"

#include "service/Reply.h"

namespace standin {
namespace {

constexpr const char* kNotActive = "account is niet aktief";
constexpr const char* kUnknownLogin = "Het e-mailadres of het wachtwoord klopt niet.";
constexpr const char* kMissing = "Vul een gebruikersnaam, een e-mailadres en een wachtwoord in.";

}  // namespace

nlohmann::json AccountCalls::handle(std::string_view action, const FormFields& fields) {
  // These two come before the session check because their callers have no session yet. Anything
  // else is refused without one, so an unknown action gets the session error first and "Onbekende
  // opdracht." only with a valid session.
  if (action == "checkuser") return checkUser(fields);
  if (action == "insertuser") return insertUser(fields);
  const auto caller = c_.sessions.caller(fields);
  if (!caller) return Reply::error(SessionCheck::kRefused);
  if (action == "userdata") return userData(*caller);
  if (action == "updateuser") return updateUser(*caller, fields);
  if (action == "userdata_stats") return userStats(*caller);
  return Reply::error("Onbekende opdracht.");
}

nlohmann::json AccountCalls::checkUser(const FormFields& fields) {
  auto statement = c_.db.prepare("SELECT id, password, active FROM users WHERE email = ?");
  statement.bindAll(fields.value("email"));
  // The digest is compared as the service holds it: the wire carries the digest, not the
  // password.
  if (!statement.step() || statement.text(1) != fields.value("password")) {
    return Reply::error(kUnknownLogin);
  }
  // Tested after the password, so only someone who gave the right one learns that the account is
  // not active.
  if (statement.integer(2) == 0) return Reply::error(kNotActive);
  return sessionReply(statement.integer(0));
}

nlohmann::json AccountCalls::userData(std::int64_t userId) {
  auto statement = c_.db.prepare(
      "SELECT username, email, password, active_background, profile_photo, bio FROM users "
      "WHERE id = ?");
  statement.bindAll(userId);
  // A session can name a user whose row is no longer found; that is answered like a missing
  // session.
  if (!statement.step()) return Reply::error(SessionCheck::kRefused);
  auto reply = Reply::ok();
  reply["username"] = statement.text(0);
  reply["email"] = statement.text(1);
  reply["password"] = statement.text(2);
  reply["active_background"] = statement.text(3);
  reply["profile_photo"] = statement.text(4);
  reply["bio"] = statement.text(5);
  return reply;
}

nlohmann::json AccountCalls::insertUser(const FormFields& fields) {
  const std::string username = fields.value("username");
  const std::string email = fields.value("email");
  const std::string password = fields.value("password");
  if (username.empty() || email.empty() || password.empty()) return Reply::error(kMissing);
  // The 0 exempts no account from the search, which holds as long as no user has id 0.
  if (const auto taken = takenBy(username, email, 0); !taken.empty()) {
    return Reply::error(taken);
  }
  auto statement = c_.db.prepare(
      "INSERT INTO users (uniqueuserid, username, email, password, active, date_created) "
      "VALUES (?, ?, ?, ?, ?, ?)");
  // The values follow the column order of the INSERT. The active flag is stored as 1 or 0 from a
  // setting read at this moment, so a later change of that setting leaves existing accounts as
  // they are.
  statement.bindAll(c_.tokens.next(16), username, email, password,
                    std::int64_t{newAccountsActive_.load() ? 1 : 0}, c_.clock.now());
  statement.run();
  // The new id is read before sessionReply runs, so nothing stored while opening the session can
  // change which id is meant.
  return sessionReply(c_.db.lastInsertId());
}

nlohmann::json AccountCalls::updateUser(std::int64_t userId, const FormFields& fields) {
  const std::string username = fields.value("username");
  const std::string email = fields.value("email");
  const std::string password = fields.value("password");
  if (username.empty() || email.empty() || password.empty()) return Reply::error(kMissing);
  // The caller's own row is exempt: user 7 can save a new bio under an unchanged name and address,
  // but gets an error if user 8 has either.
  if (const auto taken = takenBy(username, email, userId); !taken.empty()) {
    return Reply::error(taken);
  }
  auto statement = c_.db.prepare(
      "UPDATE users SET active_background = ?, username = ?, email = ?, password = ?, bio = ? "
      "WHERE id = ?");
  // All five columns are overwritten on each update. The background and bio are stored without a
  // check, unlike the three fields that must not be empty.
  statement.bindAll(fields.value("active_background"), username, email, password,
                    fields.value("bio"), userId);
  statement.run();
  return sessionReply(userId);
}

// Gathers all figures in one row: column 0 is the sign-up date and columns 1 to 9 are counts. The
// get_ figures add up reactions to the user's own posts, the put_ figures those the user gave, so
// a reaction to one's own post counts in both. COALESCE turns the NULL that SUM gives over no rows
// into 0.
nlohmann::json AccountCalls::userStats(std::int64_t userId) {
  auto statement = c_.db.prepare(R"sql(
    SELECT u.date_created,
      (SELECT COUNT(*) FROM posts WHERE user_id = u.id),
      (SELECT COALESCE(SUM(r.like_flag), 0) FROM reactions r JOIN posts p ON p.id = r.post_id
        WHERE p.user_id = u.id),
      (SELECT COALESCE(SUM(like_flag), 0) FROM reactions WHERE user_id = u.id),
      (SELECT COALESCE(SUM(r.sterkte), 0) FROM reactions r JOIN posts p ON p.id = r.post_id
        WHERE p.user_id = u.id),
      (SELECT COALESCE(SUM(sterkte), 0) FROM reactions WHERE user_id = u.id),
      (SELECT COALESCE(SUM(r.troost), 0) FROM reactions r JOIN posts p ON p.id = r.post_id
        WHERE p.user_id = u.id),
      (SELECT COALESCE(SUM(troost), 0) FROM reactions WHERE user_id = u.id),
      (SELECT COALESCE(SUM(r.schouder), 0) FROM reactions r JOIN posts p ON p.id = r.post_id
        WHERE p.user_id = u.id),
      (SELECT COALESCE(SUM(schouder), 0) FROM reactions WHERE user_id = u.id)
    FROM users u WHERE u.id = ?)sql");
  statement.bindAll(userId);
  if (!statement.step()) return Reply::error(SessionCheck::kRefused);
  // These names must stay in the order of the SELECT's columns, as they are matched by position
  // alone.
  static constexpr const char* kCounts[] = {"posts",       "get_like",     "put_like",
                                            "get_sterkte", "put_sterkte",  "get_troost",
                                            "put_troost",  "get_schouder", "put_schouder"};
  auto reply = Reply::ok();
  reply["date_created"] = statement.text(0);
  for (int i = 0; i < 9; ++i) {
    // Shifted by one because column 0 holds the date: i = 0 reads column 1 for posts, and i = 2
    // reads column 3 for put_like.
    reply[kCounts[i]] = c_.forms.either(statement.integer(i + 1), ValueForms::Form::Number);
  }
  return reply;
}

nlohmann::json AccountCalls::sessionReply(std::int64_t userId) {
  auto statement = c_.db.prepare("SELECT uniqueuserid FROM users WHERE id = ?");
  statement.bindAll(userId);
  // The user is looked up before the session is opened, so no session is made for an id without a
  // row.
  if (!statement.step()) return Reply::error(SessionCheck::kRefused);
  auto reply = Reply::ok();
  reply["sessionid"] = c_.sessions.open(userId);
  reply["uniqueuserid"] = statement.text(0);
  return reply;
}

// Returns the message for the first clash found, or an empty string when both are free. The
// address is checked first, so if both are taken only the address is reported.
std::string AccountCalls::takenBy(const std::string& username, const std::string& email,
                                  std::int64_t exceptUserId) const {
  auto byEmail = c_.db.prepare("SELECT 1 FROM users WHERE email = ? AND id <> ?");
  byEmail.bindAll(email, exceptUserId);
  if (byEmail.step()) return "Er bestaat al een account met dit e-mailadres.";
  // Names stay unique because the app tells its own posts from others' by the author's name.
  auto byName = c_.db.prepare("SELECT 1 FROM users WHERE username = ? AND id <> ?");
  byName.bindAll(username, exceptUserId);
  if (byName.step()) return "Deze gebruikersnaam is al in gebruik.";
  return "";
}

}  // namespace standin
