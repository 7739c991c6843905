#pragma once

namespace engine {
class Group;
}

namespace mivara {

class App;

// The side menu, built once into `menuGroup`.
class SideMenu {
 public:
  explicit SideMenu(App& app) : app_(app) {}

  void loadMenu(engine::Group& menuGroup);

 private:
  App& app_;
};

}  // namespace mivara
