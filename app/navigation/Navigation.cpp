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

bool Navigation::menuFlag() const {
  return app_.nav().menuFlag;
}

void Navigation::menuLoadScene(const std::string& id) {
  hideMenu();
  std::string destination = id;
  if (!app_.profiel().signedIn()) destination = screens::kProfiel;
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
  // Open, opening, or left part-way by an interrupted slide: the button closes.
  if (layer->x() > 0 || app_.nav().menuFlag) {
    hideMenu();
    return true;
  }
  app_.nav().menuFlag = true;
  app_.menu().addEvents();
  app_.menu().show();
  slideTo(kMenuWidth);
  return true;
}

bool Navigation::hideMenu() {
  engine::Engine& engine = app_.engine();
  // Already closed and at rest: nothing to do. Anything else (open, or stopped part-way) is
  // brought back from wherever it stands.
  if (!app_.nav().menuFlag && engine.scenes().layer()->x() == 0 && app_.menu().isParked())
    return true;
  app_.menu().removeEvents();
  app_.menu().hide();
  slideTo(0);
  app_.nav().menuFlag = false;
  return true;
}

void Navigation::slideTo(double layerX) {
  engine::Engine& engine = app_.engine();
  auto& animations = engine.loop().animations();
  const bool opening = layerX > 0;
  // Each field slides to its own place, never by an amount from wherever an earlier slide left
  // it, so a quick open and close cannot carry it off its box.
  for (auto& h : fieldSlides_) h.cancel();
  fieldSlides_.clear();
  for (const auto& entry : app_.activeTextBoxes().entries()) {
    auto field = entry.field.lock();
    if (!field || field->isRemoved()) continue;
    const double x = entry.homeX + layerX;
    if (opening && x > kFarRight) fieldSlides_.push_back(animations.to(field, {.alpha = 0}, 150));
    if (!opening) fieldSlides_.push_back(animations.to(field, {.alpha = 1}, 300));
    fieldSlides_.push_back(animations.to(field, {.x = x}, kMenuSlideMs));
  }
  for (const auto& h : fieldSlides_) app_.stash().keepTransition(h);
  layerSlide_.cancel();
  layerSlide_ = animations.to(engine.scenes().layer(), {.x = layerX}, kMenuSlideMs);
  app_.stash().keepTransition(layerSlide_);
}

void Navigation::settle() {
  // A screen's build cancels the app-wide animations, the menu's slides among them; whatever
  // they left half-way ends where the menu flag says.
  const bool open = app_.nav().menuFlag;
  const double layerX = open ? kMenuWidth : 0;
  app_.engine().scenes().layer()->setX(layerX);
  app_.menu().settle(open);
  for (const auto& entry : app_.activeTextBoxes().entries()) {
    auto field = entry.field.lock();
    const double x = entry.homeX + layerX;
    // Only a field that a slide left part-way; the others keep what their screen gave them.
    if (!field || field->isRemoved() || field->x() == x) continue;
    field->setX(x);
    field->setAlpha(open && x > kFarRight ? 0 : 1);
  }
}

}  // namespace mivara
