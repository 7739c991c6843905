#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "service/ServiceDatabase.h"

namespace standin {

// Who may see a post: everyone a public one, only its author a private one.
class PostAccess {
 public:
  struct Post {
    std::int64_t id = 0;
    std::int64_t authorId = 0;
    bool isPrivate = false;
  };

  static constexpr const char* kNotFound = "Deze post bestaat niet (meer).";

  explicit PostAccess(ServiceDatabase& db) : db_(db) {}

  // The post named by an id text, when it exists and the caller may see it. A post the caller
  // may not see is answered like one that does not exist, so ids of private posts tell nothing.
  std::optional<Post> visible(const std::string& idText, std::int64_t callerId) const;

 private:
  ServiceDatabase& db_;
};

}  // namespace standin
