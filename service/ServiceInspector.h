#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "service/PictureStore.h"
#include "service/ServiceDatabase.h"

namespace standin {

struct StoredUser {
  std::int64_t id = 0;
  std::string uniqueuserid;
  std::string username;
  std::string email;
  std::string password;
  bool active = false;
  std::string activeBackground;
  std::string profilePhoto;
  std::string bio;
};

struct StoredPost {
  std::int64_t id = 0;
  std::int64_t userId = 0;
  std::string description;
  std::string image;
  bool privately = false;
  int exerciseType = 0;
  std::int64_t exerciseId = 0;
  std::string publishAt;
};

struct StoredReaction {
  std::int64_t id = 0;
  std::int64_t postId = 0;
  std::int64_t userId = 0;
  std::string description;
  bool like = false;
  bool sterkte = false;
  bool troost = false;
  bool schouder = false;
  bool prick = false;
  std::string addedAt;
};

struct StoredExercise {
  std::int64_t id = 0;
  std::int64_t userId = 0;
  int type = 0;
  std::string description1;
  std::string description2;
  std::string description3;
  std::string description;
  std::string image;
  std::int64_t score = 0;
  std::string addedAt;
  // The name its picture is served under (a random one, so others cannot guess it).
  std::string servedImage;
};

// Reads back what the service stored, so tests can check what a call left behind.
class ServiceInspector {
 public:
  ServiceInspector(const ServiceDatabase& db, const PictureStore& pictures)
      : db_(db), pictures_(pictures) {}

  std::optional<StoredUser> userByEmail(const std::string& email) const;
  std::vector<StoredPost> posts() const;  // in order of creation
  std::vector<StoredReaction> reactions() const;
  std::vector<StoredExercise> exercises() const;
  std::vector<std::int64_t> friendsOf(std::int64_t userId) const;
  std::vector<std::int64_t> postsFollowedBy(std::int64_t userId) const;
  // A served picture by its path after the base address, e.g. "uploads/posts/m_a.jpg".
  std::optional<std::vector<unsigned char>> picture(const std::string& path) const;

 private:
  std::vector<std::int64_t> ids(const char* sql, std::int64_t userId) const;

  const ServiceDatabase& db_;
  const PictureStore& pictures_;
};

}  // namespace standin
