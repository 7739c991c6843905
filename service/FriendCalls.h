#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "service/CallContext.h"
#include "service/FormFields.h"

namespace standin {

// "friends.php": the users the caller follows ("friends"), the search for others, following
// and unfollowing one.
class FriendCalls {
 public:
  explicit FriendCalls(CallContext context) : c_(context) {}

  nlohmann::json handle(std::string_view action, const FormFields& fields);

 private:
  nlohmann::json list(std::int64_t callerId);
  nlohmann::json search(std::int64_t callerId, const std::string& text);
  nlohmann::json change(std::int64_t callerId, const std::string& uniqueFriendId, bool add);
  std::optional<std::int64_t> userByUniqueId(const std::string& uniqueuserid) const;

  CallContext c_;
};

}  // namespace standin
