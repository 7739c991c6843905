/*
 * Writes rows straight into the store with one INSERT or UPDATE per method, and fills empty times
 * from the clock. Each SQL method takes the store's lock first and keeps it until it has read back
 * the new row id. An exercise is two rows, a result and a post pointing at it, written in one
 * transaction through the same post method that callers use. Sessions and pictures are handed on
 * to the classes that own them.
 */
#include "service/ServiceSeeder.h"

namespace standin {

SeededUser ServiceSeeder::createUser(const UserSeed& seed) {
  auto guard = db_.lock();
  // 16 bytes make a text of 32 hexadecimal digits. The id stays 0 until the insert has given one.
  SeededUser user{0, tokens_.next(16)};
  auto statement = db_.prepare(
      "INSERT INTO users (uniqueuserid, username, email, password, active, bio, profile_photo, "
      "active_background, date_created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  statement.bindAll(user.uniqueuserid, seed.username, seed.email, seed.password,
                    std::int64_t{seed.active ? 1 : 0}, seed.bio, seed.profilePhoto,
                    seed.activeBackground, timeOr(seed.dateCreated));
  statement.run();
  // The last id belongs to the shared connection, so it must be read before the lock is released;
  // another insert would replace it.
  user.id = db_.lastInsertId();
  return user;
}

// An unknown id matches no row and passes silently; the same holds for setPassword().
void ServiceSeeder::setActive(std::int64_t userId, bool active) {
  auto guard = db_.lock();
  auto statement = db_.prepare("UPDATE users SET active = ? WHERE id = ?");
  statement.bindAll(std::int64_t{active ? 1 : 0}, userId);
  statement.run();
}

// Stores the text as given, so the caller must have made the digest already.
void ServiceSeeder::setPassword(std::int64_t userId, const std::string& digest) {
  auto guard = db_.lock();
  auto statement = db_.prepare("UPDATE users SET password = ? WHERE id = ?");
  statement.bindAll(digest, userId);
  statement.run();
}

// Takes no lock here, as open() does so itself.
std::string ServiceSeeder::openSession(std::int64_t userId) {
  return sessions_.open(userId);
}

std::int64_t ServiceSeeder::createPost(const PostSeed& seed) {
  auto guard = db_.lock();
  auto statement = db_.prepare(
      "INSERT INTO posts (user_id, description, image, served_image, privately, exercise_type, "
      "exercise_id, publish_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
  // The order of the arguments must follow the column list, since bindAll() numbers them from 1.
  statement.bindAll(seed.userId, seed.description, seed.image,
                    PictureStore::servedName(seed.image, seed.privately, tokens_),
                    std::int64_t{seed.privately ? 1 : 0}, seed.exerciseType, seed.exerciseId,
                    timeOr(seed.publishAt));
  statement.run();
  return db_.lastInsertId();
}

std::int64_t ServiceSeeder::addReaction(const ReactionSeed& seed) {
  auto guard = db_.lock();
  auto flag = [](bool on) { return std::int64_t{on ? 1 : 0}; };
  auto statement = db_.prepare(
      "INSERT INTO reactions (post_id, user_id, description, like_flag, sterkte, troost, "
      "schouder, prick, added_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  statement.bindAll(seed.postId, seed.userId, seed.description, flag(seed.like), flag(seed.sterkte),
                    flag(seed.troost), flag(seed.schouder), flag(seed.prick), timeOr(seed.addedAt));
  statement.run();
  return db_.lastInsertId();
}

// OR IGNORE skips a row that would break a uniqueness rule, where a plain INSERT would throw.
void ServiceSeeder::follow(std::int64_t userId, std::int64_t postId) {
  auto guard = db_.lock();
  auto statement = db_.prepare("INSERT OR IGNORE INTO follows (user_id, post_id) VALUES (?, ?)");
  statement.bindAll(userId, postId);
  statement.run();
}

// Stores one direction only; a mutual friendship takes a second call with the ids swapped.
void ServiceSeeder::befriend(std::int64_t userId, std::int64_t friendId) {
  auto guard = db_.lock();
  auto statement = db_.prepare("INSERT OR IGNORE INTO friends (user_id, friend_id) VALUES (?, ?)");
  statement.bindAll(userId, friendId);
  statement.run();
}

SeededExercise ServiceSeeder::addExercise(const ExerciseSeed& seed) {
  auto guard = db_.lock();
  SeededExercise out;
  // Taken once, so that the result and its post carry the same time even when the clock moves on
  // between the inserts.
  const std::string at = timeOr(seed.addedAt);
  // If the post fails, the result is undone too. createPost() locks again inside, which works
  // because the mutex is recursive.
  db_.transaction([&] {
    auto result = db_.prepare(
        "INSERT INTO exercise_results (user_id, exercise_type, description1, description2, "
        "description3, description, image, served_image, score, added_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The picture's served name is asked for as private, even when the post goes on the mood wall.
    result.bindAll(seed.userId, seed.type, seed.description1, seed.description2, seed.description3,
                   seed.description, seed.image,
                   PictureStore::servedName(seed.image, true, tokens_), seed.score, at);
    result.run();
    // Must be read before createPost(), whose own insert changes the last id.
    out.resultId = db_.lastInsertId();
    PostSeed post;
    post.userId = seed.userId;
    // The flag turns round: a result kept off the mood wall gets a private post.
    post.privately = !seed.onMoodWall;
    post.publishAt = at;
    post.exerciseType = seed.type;
    post.exerciseId = out.resultId;
    // Only the experience of "Jij & de wereld" stands on its card.
    if (seed.type == 10) post.description = seed.description;
    out.postId = createPost(post);
  });
  return out;
}

// The name is checked first, so a bad one never reaches the store. False covers both a refused
// name and a failed store.
bool ServiceSeeder::storePicture(PictureKind kind, const std::string& name,
                                 const std::vector<unsigned char>& jpeg) {
  return PictureStore::isPlainName(name) && pictures_.store(kind, name, jpeg);
}

}  // namespace standin
