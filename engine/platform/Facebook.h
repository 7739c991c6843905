#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

// The one outcome of a login.
enum class FacebookLogin { LoggedIn, Failed, Cancelled };

// The outcome of a Graph request: an error (no answer, or the service refused it) or not, and
// the answer's body.
struct FacebookAnswer {
  bool isError = false;
  std::string body;
};

// A picture sent with a Graph request, as its `source` field.
struct FacebookPicture {
  std::filesystem::path file;
  std::string contentType = "image/jpeg";
};

using FacebookFields = std::vector<std::pair<std::string, std::string>>;

// The phone's Facebook connection. Listeners run through the loop's queue, never inside the
// call that started them.
class Facebook {
 public:
  using LoginListener = std::function<void(FacebookLogin)>;
  using RequestListener = std::function<void(const FacebookAnswer&)>;

  virtual ~Facebook() = default;

  virtual void login(const std::string& appId, const std::vector<std::string>& permissions,
                     LoginListener listener) = 0;
  // A Graph request such as "me/feed" with its fields in the order given. After the handle's
  // cancel the listener never runs.
  virtual Handle request(const std::string& path, const std::string& method,
                         const FacebookFields& fields, const std::optional<FacebookPicture>& file,
                         RequestListener listener) = 0;
};

}  // namespace engine
