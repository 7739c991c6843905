#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace standin {

// The envelope of every data call's answer: `status` "OK" with the call's own fields, or
// `status` "ERROR" with a Dutch `message` for the user.
class Reply {
 public:
  static nlohmann::json ok() { return {{"status", "OK"}}; }
  static nlohmann::json error(const std::string& message) {
    return {{"status", "ERROR"}, {"message", message}};
  }
};

}  // namespace standin
