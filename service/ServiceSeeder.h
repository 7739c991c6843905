#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "service/PictureStore.h"
#include "service/ServiceClock.h"
#include "service/ServiceDatabase.h"
#include "service/SessionCheck.h"
#include "service/TokenSource.h"

namespace standin {

struct UserSeed {
  std::string username;
  std::string email;
  std::string password;  // the MD5 digest as hexadecimal text, as the app sends it
  bool active = true;
  std::string bio;
  std::string profilePhoto;
  std::string activeBackground;
  std::string dateCreated;  // "" : now
};

struct SeededUser {
  std::int64_t id = 0;
  std::string uniqueuserid;
};

struct PostSeed {
  std::int64_t userId = 0;
  std::string description;
  std::string image;
  bool privately = false;
  std::string publishAt;  // "YYYY-MM-DD hh:mm:ss"; "" : now
  int exerciseType = 0;
  std::int64_t exerciseId = 0;
};

struct ReactionSeed {
  std::int64_t postId = 0;
  std::int64_t userId = 0;
  std::string description;
  bool like = false;
  bool sterkte = false;
  bool troost = false;
  bool schouder = false;
  bool prick = false;
  std::string addedAt;  // "" : now
};

// A stored exercise result and the exercise post that shows it.
struct ExerciseSeed {
  std::int64_t userId = 0;
  int type = 1;  // the `ExerciseType`, 1 to 11
  std::string description1;
  std::string description2;
  std::string description3;
  std::string description;
  std::string image;
  std::int64_t score = 0;
  bool onMoodWall = false;
  std::string addedAt;  // "" : now
};

struct SeededExercise {
  std::int64_t resultId = 0;
  std::int64_t postId = 0;
};

// Puts data straight into the store, for tests and the demo: accounts (active or waiting for
// activation), sessions, posts at given times, reactions, follows, friends, exercise results
// and pictures. Safe to use while the service runs.
class ServiceSeeder {
 public:
  ServiceSeeder(ServiceDatabase& db, ServiceClock& clock, TokenSource& tokens,
                SessionCheck& sessions, PictureStore& pictures)
      : db_(db), clock_(clock), tokens_(tokens), sessions_(sessions), pictures_(pictures) {}

  SeededUser createUser(const UserSeed& seed);
  void setActive(std::int64_t userId, bool active);
  void setPassword(std::int64_t userId, const std::string& digest);
  // A session as "checkuser" would issue it: the `sessionid` for the user's `uniqueuserid`.
  std::string openSession(std::int64_t userId);
  std::int64_t createPost(const PostSeed& seed);
  std::int64_t addReaction(const ReactionSeed& seed);
  void follow(std::int64_t userId, std::int64_t postId);
  void befriend(std::int64_t userId, std::int64_t friendId);
  SeededExercise addExercise(const ExerciseSeed& seed);
  // Runs a batch of seeding as one transaction (much faster on a file store).
  void inOneTransaction(const std::function<void()>& work) { db_.transaction(work); }
  // Stores a picture with its derived sizes, as an upload would; false when not a JPEG.
  bool storePicture(PictureKind kind, const std::string& name,
                    const std::vector<unsigned char>& jpeg);

 private:
  std::string timeOr(const std::string& given) const {
    return given.empty() ? clock_.now() : given;
  }

  ServiceDatabase& db_;
  ServiceClock& clock_;
  TokenSource& tokens_;
  SessionCheck& sessions_;
  PictureStore& pictures_;
};

}  // namespace standin
