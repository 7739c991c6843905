#include "app/navigation/Navigation.h"

#include "app/App.h"
#include "app/frame/Helpers.h"
#include "app/navigation/SideMenu.h"
#include "app/state/ScreenIds.h"

namespace mivara {

namespace {

// A field whose x would pass this lies out of sight; it fades instead of sliding into view
// somewhere odd.
constexpr double kFarRight = 1024;

}  // namespace

void Navigation::menuLoadScene(const std::string& id) {
  hideMenu();
  std::string destination = id;
  if (app_.profiel().profiel_Aangemeld != 1) destination = screens::kProfiel;
  app_.menu().hideInActiveItem(destination);
  engine::Engine& engine = app_.engine();
  if (engine.scenes().currentScene() == destination) return;
  app_.stash().keepTimer(engine.loop().after(kDelayMs, [&engine, destination] {
    engine.scenes().gotoScene(destination, engine::SceneEffect::SlideRight, kSlideMs);
  }));
}

bool Navigation::showMenu() {
  engine::Engine& engine = app_.engine();
  hideKeyboard(engine);
  const engine::GroupPtr& layer = engine.scenes().layer();
  if (layer->x() > 0) {
    hideMenu();
    return true;
  }
  menuFlag_ = 1;
  app_.menu().addEvents();
  app_.menu().show();
  auto& animations = engine.loop().animations();
  for (const auto& weak : app_.activeTextBoxes().list()) {
    auto field = weak.lock();
    if (!field || field->isRemoved()) continue;
    const double x = field->x() + kMenuWidth;
    if (x > kFarRight) app_.stash().keepTransition(animations.to(field, {.alpha = 0}, 150));
    app_.stash().keepTransition(animations.to(field, {.x = x}, kMenuSlideMs));
  }
  app_.stash().keepTransition(animations.to(layer, {.x = kMenuWidth}, kMenuSlideMs));
  return true;
}

bool Navigation::hideMenu() {
  if (menuFlag_ != 1) return true;
  engine::Engine& engine = app_.engine();
  app_.menu().removeEvents();
  app_.menu().hide();
  auto& animations = engine.loop().animations();
  for (const auto& weak : app_.activeTextBoxes().list()) {
    auto field = weak.lock();
    if (!field || field->isRemoved()) continue;
    app_.stash().keepTransition(animations.to(field, {.alpha = 1}, 300));
    app_.stash().keepTransition(animations.to(field, {.x = field->x() - kMenuWidth}, kMenuSlideMs));
  }
  app_.stash().keepTransition(animations.to(engine.scenes().layer(), {.x = 0}, kMenuSlideMs));
  menuFlag_ = 0;
  return true;
}

}  // namespace mivara
