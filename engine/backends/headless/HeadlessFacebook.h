#pragma once

// The headless Facebook connection: logins and Graph requests get the outcomes the test has
// set, and every call is recorded.
// Supports: login and request as on a device.
// Lacks: a login dialog and a network; nothing is sent anywhere.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/platform/Facebook.h"

namespace engine {

class HeadlessFacebook final : public Facebook {
 public:
  struct Login {
    std::string appId;
    std::vector<std::string> permissions;
  };
  struct Request {
    std::string path;
    std::string method;
    FacebookFields fields;
    std::optional<FacebookPicture> file;
  };

  explicit HeadlessFacebook(Loop& loop) : loop_(loop) {}

  void login(const std::string& appId, const std::vector<std::string>& permissions,
             LoginListener listener) override;
  Handle request(const std::string& path, const std::string& method, const FacebookFields& fields,
                 const std::optional<FacebookPicture>& file, RequestListener listener) override;

  // The outcome of every login from now on (at first: logged in).
  void setLoginOutcome(FacebookLogin outcome) { loginOutcome_ = outcome; }
  // The answer to every request from now on (at first: a success with an id).
  void setAnswer(FacebookAnswer answer) { answer_ = std::move(answer); }

  const std::vector<Login>& logins() const { return logins_; }
  const std::vector<Request>& requests() const { return requests_; }
  void clear();

 private:
  Loop& loop_;
  FacebookLogin loginOutcome_ = FacebookLogin::LoggedIn;
  FacebookAnswer answer_{false, R"({"id":"1"})"};
  std::vector<Login> logins_;
  std::vector<Request> requests_;
};

}  // namespace engine
