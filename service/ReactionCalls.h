#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "service/CallContext.h"
#include "service/FormFields.h"

namespace standin {

// "posts_reactions.php": reacting to a post, and the reactions that are new for the caller.
class ReactionCalls {
 public:
  explicit ReactionCalls(CallContext context) : c_(context) {}

  nlohmann::json handle(std::string_view action, const FormFields& fields);

 private:
  nlohmann::json add(std::int64_t callerId, const FormFields& fields);
  // New are the reactions of others since the caller last asked: those on the caller's own
  // posts by kind, and those on posts the caller follows as `follow`. Asking marks them seen.
  nlohmann::json newTotals(std::int64_t callerId);

  CallContext c_;
};

}  // namespace standin
