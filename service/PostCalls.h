#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "service/CallContext.h"
#include "service/FormFields.h"

namespace standin {

// "posts.php": the two feeds, a post's detail, adding and deleting posts, following a post.
class PostCalls {
 public:
  explicit PostCalls(CallContext context) : c_(context) {}

  nlohmann::json handle(std::string_view action, const FormFields& fields);

 private:
  nlohmann::json feedPage(std::string_view action, std::int64_t callerId, const FormFields& fields);
  nlohmann::json detail(std::int64_t callerId, const FormFields& fields);
  nlohmann::json add(std::int64_t callerId, const FormFields& fields);
  nlohmann::json remove(std::int64_t callerId, const FormFields& fields);
  nlohmann::json follow(std::int64_t callerId, const FormFields& fields, bool on);

  CallContext c_;
};

}  // namespace standin
