/*
 * Runs SELECTs against the store and copies the rows into plain structs or id lists, so a result
 * stays usable after its statement and lock are gone. Columns are read by position, counted from
 * 0: a SELECT list, the initialiser that reads it and the field order of the struct must change
 * together. Each query holds the store's lock from prepare to the last row. The picture lookup
 * runs no SQL here and only takes a path apart for the picture store.
 */
#include "service/ServiceInspector.h"

namespace standin {

// Reads the first matching row only; no match gives nullopt rather than an empty user.
std::optional<StoredUser> ServiceInspector::userByEmail(const std::string& email) const {
  auto guard = db_.lock();
  auto statement = db_.prepare(
      "SELECT id, uniqueuserid, username, email, password, active, active_background, "
      "profile_photo, bio FROM users WHERE email = ?");
  statement.bindAll(email);
  if (!statement.step()) return std::nullopt;
  // A NULL text column arrives here as an empty string, so the two can't be told apart in the
  // result.
  return StoredUser{statement.integer(0), statement.text(1), statement.text(2),
                    statement.text(3),    statement.text(4), statement.integer(5) != 0,
                    statement.text(6),    statement.text(7), statement.text(8)};
}

std::vector<StoredPost> ServiceInspector::posts() const {
  auto guard = db_.lock();
  auto statement = db_.prepare(
      "SELECT id, user_id, description, image, privately, exercise_type, exercise_id, "
      "publish_at FROM posts ORDER BY id");
  std::vector<StoredPost> out;
  while (statement.step()) {
    // The cast is needed: brace initialisation refuses to narrow 64 bits to int.
    out.push_back({statement.integer(0), statement.integer(1), statement.text(2), statement.text(3),
                   statement.integer(4) != 0, static_cast<int>(statement.integer(5)),
                   statement.integer(6), statement.text(7)});
  }
  return out;
}

std::vector<StoredReaction> ServiceInspector::reactions() const {
  auto guard = db_.lock();
  auto statement = db_.prepare(
      "SELECT id, post_id, user_id, description, like_flag, sterkte, troost, schouder, prick, "
      "added_at FROM reactions ORDER BY id");
  std::vector<StoredReaction> out;
  while (statement.step()) {
    // Columns 4 to 8 are five flags in a row, so swapping two of them still compiles but mixes up
    // the reactions.
    out.push_back({statement.integer(0), statement.integer(1), statement.integer(2),
                   statement.text(3), statement.integer(4) != 0, statement.integer(5) != 0,
                   statement.integer(6) != 0, statement.integer(7) != 0, statement.integer(8) != 0,
                   statement.text(9)});
  }
  return out;
}

std::vector<StoredExercise> ServiceInspector::exercises() const {
  auto guard = db_.lock();
  auto statement = db_.prepare(
      "SELECT id, user_id, exercise_type, description1, description2, description3, "
      "description, image, score, added_at, served_image FROM exercise_results ORDER BY id");
  std::vector<StoredExercise> out;
  while (statement.step()) {
    out.push_back({statement.integer(0), statement.integer(1),
                   static_cast<int>(statement.integer(2)), statement.text(3), statement.text(4),
                   statement.text(5), statement.text(6), statement.text(7), statement.integer(8),
                   statement.text(9), statement.text(10)});
  }
  return out;
}

// `sql` must have one parameter, which gets the user id, and the wanted id as its first column. No
// rows gives an empty list.
std::vector<std::int64_t> ServiceInspector::ids(const char* sql, std::int64_t userId) const {
  auto guard = db_.lock();
  auto statement = db_.prepare(sql);
  statement.bindAll(userId);
  std::vector<std::int64_t> out;
  while (statement.step()) out.push_back(statement.integer(0));
  return out;
}

// Reads one direction: a row (1, 2) lists 2 for user 1, but not 1 for user 2.
std::vector<std::int64_t> ServiceInspector::friendsOf(std::int64_t userId) const {
  return ids("SELECT friend_id FROM friends WHERE user_id = ? ORDER BY friend_id", userId);
}

std::vector<std::int64_t> ServiceInspector::postsFollowedBy(std::int64_t userId) const {
  return ids("SELECT post_id FROM follows WHERE user_id = ? ORDER BY post_id", userId);
}

std::optional<std::vector<unsigned char>> ServiceInspector::picture(const std::string& path) const {
  const std::string prefix = "uploads/";
  if (!path.starts_with(prefix)) return std::nullopt;
  // The search starts behind the prefix, or it would find the prefix's own slash. For
  // "uploads/posts/m_a.jpg" it starts at 8 and finds 13.
  const auto slash = path.find('/', prefix.size());
  if (slash == std::string::npos) return std::nullopt;
  // With the slash at 13 this looks up "m_a.jpg" in "posts". Any further slash stays part of the
  // name.
  return pictures_.find(path.substr(prefix.size(), slash - prefix.size()), path.substr(slash + 1));
}

}  // namespace standin
