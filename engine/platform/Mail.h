#pragma once

#include <string>

namespace engine {

// The phone's mail composer: the user writes and sends the mail there. The app does not learn
// whether the composer could be shown or whether a mail was sent.
class Mail {
 public:
  virtual ~Mail() = default;
  virtual void compose(const std::string& to, const std::string& subject,
                       const std::string& body) = 0;
};

}  // namespace engine
