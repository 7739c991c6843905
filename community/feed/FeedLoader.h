#pragma once

#include <memory>

#include "engine/display/Display.h"

namespace mivara {

class App;
class SceneStash;

// The feeds' own waiting sign: "images/loader.png", 30 x 30, centred at x 160 near the bottom
// of the screen, under the page, so it shows beneath the last card while a page loads. Hidden
// (alpha 0) at rest; while shown it turns round every 800 ms.
class FeedLoader {
 public:
  static constexpr double kTurnMs = 800;

  // Made in the view on top; the screen puts it where it belongs in the layering.
  FeedLoader(App& app, engine::Group& view, SceneStash& stash);

  const std::shared_ptr<engine::ImageObject>& image() const { return image_; }
  bool isShown() const { return image_ && image_->alpha() > 0; }
  void show();
  void hide();
  // One turn from 0 to 360 degrees; the next follows while the loader is still shown. The
  // turns are animations of the screen's stash.
  void playLoader();

 private:
  std::shared_ptr<engine::ImageObject> image_;
  SceneStash& stash_;
};

}  // namespace mivara
