#pragma once

#include <string>

namespace mivara {

class App;

// Screen changes behind the login gate, and the side menu's slide.
class Navigation {
 public:
  explicit Navigation(App& app) : app_(app) {}

  void menuLoadScene(const std::string& id);

 private:
  App& app_;
};

}  // namespace mivara
