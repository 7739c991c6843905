#pragma once

#include <string>

namespace engine {

// The phone's web browser. The app does not learn whether the page could be shown.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual void openURL(const std::string& url) = 0;
};

}  // namespace engine
