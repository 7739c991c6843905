#pragma once

// The headless mail composer: records each mail it is asked to show, for tests and for the
// command driver.

#include <string>
#include <vector>

#include "engine/platform/Mail.h"

namespace engine {

class HeadlessMail final : public Mail {
 public:
  struct Draft {
    std::string to;
    std::string subject;
    std::string body;
    bool operator==(const Draft&) const = default;
  };

  void compose(const std::string& to, const std::string& subject,
               const std::string& body) override {
    drafts_.push_back({to, subject, body});
  }

  // Every mail composed, oldest first.
  const std::vector<Draft>& drafts() const { return drafts_; }
  void clear() { drafts_.clear(); }

 private:
  std::vector<Draft> drafts_;
};

}  // namespace engine
