#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "service/ServiceDatabase.h"

namespace standin {

// The `ReactionItem`s of one post, newest first: the list that the post detail shows and that
// a new reaction's answer replaces it with.
class ReactionList {
 public:
  static nlohmann::json forPost(const ServiceDatabase& db, std::int64_t postId);
};

}  // namespace standin
