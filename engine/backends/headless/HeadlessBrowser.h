#pragma once

// The headless browser: records each address it is asked to open, for tests and for the
// command driver.

#include <string>
#include <vector>

#include "engine/platform/Browser.h"

namespace engine {

class HeadlessBrowser final : public Browser {
 public:
  void openURL(const std::string& url) override { opened_.push_back(url); }

  // Every address opened, oldest first.
  const std::vector<std::string>& opened() const { return opened_; }
  void clear() { opened_.clear(); }

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
