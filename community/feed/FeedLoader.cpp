/*
 * Shows, hides and turns the feed's waiting picture. Showing does not start the turning:
 * playLoader does, and it must follow show, since a hidden loader stops after one turn.
 */
#include "community/feed/FeedLoader.h"

#include "app/App.h"
#include "app/frame/SceneStash.h"

namespace mivara {

FeedLoader::FeedLoader(App& app, engine::Group& view, SceneStash& stash) : stash_(stash) {
  image_ = app.engine().display().newImage(view, "images/loader.png", engine::Dir::Resource, 160,
                                           app.geometry().topY + app.geometry().screenHeight - 20,
                                           30, 30);
  if (!image_) return;
  image_->setAnchor(0.5, 0.5);
  image_->setAlpha(0);
  image_->setName("loader");
}

void FeedLoader::show() {
  if (image_) image_->setAlpha(1);
}

void FeedLoader::hide() {
  if (image_) image_->setAlpha(0);
}

void FeedLoader::playLoader() {
  if (!image_) return;
  // Each turn must start from 0 again: left at 360, the next one would have nowhere to go and
  // stand still.
  image_->setRotation(0);
  // The loader outlives no screen: the stash's animations end with it.
  stash_.to(image_, {.rotation = 360}, kTurnMs, {.onComplete = [this] {
              if (isShown()) playLoader();
            }});
}

}  // namespace mivara
