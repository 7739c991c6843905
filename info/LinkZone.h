#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/RectObject.h"

namespace mivara {

class App;

// An invisible tap zone over a picture's entry: a touch that stays put opens what it stands
// for; a drag that starts on it is the page's and opens nothing.
class LinkZone {
 public:
  struct Place {
    std::string name;
    double x = 0, y = 0, width = 0, height = 0;
  };

  static std::shared_ptr<engine::RectObject> add(App& app, engine::Group& page, const Place& place,
                                                 std::function<void()> onTap);
};

}  // namespace mivara
