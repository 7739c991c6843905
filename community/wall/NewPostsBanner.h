#pragma once

#include <functional>
#include <memory>

#include "engine/display/Display.h"

namespace mivara {

class App;
class SceneStash;

// The bar that tells the user new posts have come in: as wide as the screen, 40 high, hidden
// 40 above the top of the visible area and slid down to 40 below it, where it hangs under the
// header. A tap on it runs the refresh the screen gives it.
class NewPostsBanner {
 public:
  static constexpr double kRestY = -40;
  static constexpr double kShownY = 40;
  static constexpr double kSlideMs = 300;

  // Made in the view on top; the screen puts it where it belongs in the layering.
  NewPostsBanner(App& app, engine::Group& view, SceneStash& stash, std::function<void()> onTap);

  const engine::GroupPtr& group() const { return group_; }
  // Slides in, respectively back; animations of the screen's stash.
  void slideIn();
  void slideOut();

 private:
  engine::GroupPtr group_;
  SceneStash& stash_;
  double topY_;
};

}  // namespace mivara
