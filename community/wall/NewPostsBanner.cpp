/*
 * Builds the new-posts bar once, in its hidden place, and afterwards only moves its group up and
 * down with stash animations.
 */
#include "community/wall/NewPostsBanner.h"

#include "app/App.h"
#include "app/frame/SceneStash.h"

namespace mivara {

NewPostsBanner::NewPostsBanner(App& app, engine::Group& view, SceneStash& stash,
                               std::function<void()> onTap)
    : stash_(stash), topY_(app.geometry().topY) {
  engine::Display& display = app.engine().display();
  group_ = display.newGroup(view);
  group_->setName("NewPostsBanner");
  // Both places are measured from the top of the visible area: with topY -20 the bar rests at -60
  // and shows at 20.
  group_->setY(topY_ + kRestY);
  auto bar = display.newRect(*group_, app.geometry().leftX, 0, app.geometry().screenWidth, 40);
  bar->setFill({117, 190, 233, 1});
  engine::TextSpec text;
  text.text = "Er zijn nieuwe berichten, druk hier";
  text.font = app.fonts().fontNameRegular;
  text.size = 14;
  text.color = {255, 255, 255, 1};
  text.width = 230;
  display.newText(*group_, text, 50, 10);
  group_->setTapListener([onTap = std::move(onTap)](const engine::TapEvent&) {
    if (onTap) onTap();
    return true;
  });
}

void NewPostsBanner::slideIn() {
  // The target is absolute, so calling this while the bar is already down does not push it
  // further.
  stash_.to(group_, {.y = topY_ + kShownY}, kSlideMs);
}

void NewPostsBanner::slideOut() {
  stash_.to(group_, {.y = topY_ + kRestY}, kSlideMs);
}

}  // namespace mivara
