#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace standin {

// What one post to the Facebook stand-in carried. The token is never kept, only whether it
// was the right one.
struct FacebookPost {
  std::string endpoint;                                     // "me/feed" or "me/photos"
  std::vector<std::pair<std::string, std::string>> fields;  // without `access_token`
  std::string fileName;                                     // the `source` file of "me/photos"
  std::string fileContentType;
  std::string fileBytes;  // kept for accepted posts only
  bool accepted = false;
};

// Answers "me/feed" and "me/photos" as the Graph service would: `{"id": ...}` for a post made
// with the right access token, an OAuth error (HTTP 400) otherwise.
//
// What it keeps for tests to read is bounded, so a stream of large posts cannot fill the
// memory: a refused post keeps no file, and only the most recent posts stay, their files
// within a byte budget.
class FacebookStandIn {
 public:
  static constexpr std::size_t kKeptPosts = 100;
  static constexpr std::size_t kKeptFileBytes = 64u << 20;

  struct Upload {
    std::string name;
    std::string contentType;
    std::string bytes;
  };
  struct Answer {
    int httpStatus = 200;
    nlohmann::json body;
  };

  // The token that posts must carry; with none set, every post is refused.
  void setToken(std::string token);

  // `fields` as sent (the token may be among them, or come as a bearer `authorization`).
  Answer handle(const std::string& endpoint,
                const std::vector<std::pair<std::string, std::string>>& fields,
                const std::optional<Upload>& source, const std::string& authorization);

  std::vector<FacebookPost> posts() const;
  void clear();

 private:
  static Answer error(int code, const std::string& message);

  mutable std::mutex mutex_;
  std::string token_;
  std::deque<FacebookPost> posts_;
  std::size_t keptFileBytes_ = 0;
  std::int64_t nextId_ = 1000;
};

}  // namespace standin
