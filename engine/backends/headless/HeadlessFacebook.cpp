/*
 * Records each call and answers it through the loop with the outcome set beforehand, so listeners
 * run on a loop turn and not inside the call.
 */
#include "engine/backends/headless/HeadlessFacebook.h"

#include <utility>

#include "engine/platform/FacebookAnswerQueue.h"

namespace engine {

void HeadlessFacebook::login(const std::string& appId, const std::vector<std::string>& permissions,
                             LoginListener listener) {
  logins_.push_back({appId, permissions});
  if (listener) {
    // The outcome is copied now, so a later setLoginOutcome() does not change the answer to a
    // login already made.
    loop_.post([listener = std::move(listener), outcome = loginOutcome_] { listener(outcome); });
  }
}

Handle HeadlessFacebook::request(const std::string& path, const std::string& method,
                                 const FacebookFields& fields,
                                 const std::optional<FacebookPicture>& file,
                                 RequestListener listener) {
  requests_.push_back({path, method, fields, file});
  return queueFacebookAnswer(loop_, answer_, std::move(listener));
}

void HeadlessFacebook::clear() {
  logins_.clear();
  requests_.clear();
}

}  // namespace engine
