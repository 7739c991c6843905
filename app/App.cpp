#include "app/App.h"

#include "app/account/Session.h"
#include "app/calls/Requests.h"
#include "app/frame/SceneFrame.h"
#include "app/navigation/Navigation.h"
#include "app/navigation/SideMenu.h"
#include "app/state/ScreenIds.h"

namespace mivara {

App::App(engine::Engine& engine, Settings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      stash_(engine.loop()),
      requests_(std::make_unique<Requests>(*this)),
      session_(std::make_unique<Session>(*this, profiel_)),
      navigation_(std::make_unique<Navigation>(*this)),
      menu_(std::make_unique<SideMenu>(*this)) {}

App::~App() {
  // Nothing of the app may run once it is gone.
  engine_.setAppEventListener(nullptr);
  stash_.cancelAllTimers();
  stash_.cancelAllTransitions();
}

SceneFrame* App::currentFrame() {
  auto& scenes = engine_.scenes();
  return dynamic_cast<SceneFrame*>(scenes.builtScene(scenes.currentScene()));
}

bool App::holdsUnfinishedWork() {
  // What the user typed, began or chose and has not yet saved is never lost by a glance at
  // another app: its screen stays, as it does while a photo is being chosen.
  if (activeTextBoxes_.holdTypedText()) return true;
  if (engine_.scenes().currentOverlay() == screens::kChangePicture) return true;
  const SceneFrame* frame = currentFrame();
  return frame && frame->holdsUnfinishedWork();
}

void App::cancelAllTransitions() {
  stash_.cancelAllTransitions();
  navigation_->settle();
}

void App::start() {
  // The screen stays on and uncluttered while the app runs.
  engine_.device().setStatusBarHidden(true);
  engine_.device().setIdleTimerEnabled(false);
  const auto& v = engine_.viewport();
  geometry_ = DisplayGeometry::fromEdges(v.topY(), v.leftX(), v.rightX(), v.bottomY());
  // Every address is `hostname` followed directly by a path, so it ends with a slash.
  hostname_ = settings_.hostname;
  if (hostname_.empty() || hostname_.back() != '/') hostname_.push_back('/');
  nav_ = NavigationState{};
  nav_.pageToGo = screens::kPrikbord;
  fonts_ = AppFonts::forModel(engine_.device().model());
  // The corrections make room for the padding other phones' fields keep inside their frame; the
  // emulated fields keep the same padding, so typed text sits where the page's frame is drawn.
  engine_.fields().setLineInsets(
      -fonts_.textFieldPositionCorrection,
      fonts_.textFieldHeightCorrection + fonts_.textFieldPositionCorrection);
  session_->openStore();
  engine_.setAppEventListener([this](engine::AppEvent e) { onAppEvent(e); });
  session_->clearSessionState();
  activeTextBoxes_.clear();
  cancelAllTimers();
  cancelAllTransitions();
  // The backdrop covers the whole visible area, bars included, and never moves.
  auto& display = engine_.display();
  backdrop_ = display.newRect(display.stage(), geometry_.leftX, geometry_.topY,
                              geometry_.screenWidth, geometry_.screenHeight);
  backdrop_->setFill({50, 50, 50});
  backdrop_->setName("backdrop");
  menuGroup_ = display.newGroup(display.stage());
  menuGroup_->setName("menuGroup");
  menu_->loadMenu(*menuGroup_);
  // Bottom to top: backdrop, every screen and overlay, the side menu.
  display.stage().add(engine_.scenes().layer());
  display.stage().toFront(menuGroup_.get());

  engine_.raise(engine::AppEvent::Start);
}

void App::onAppEvent(engine::AppEvent event) {
  switch (event) {
    case engine::AppEvent::Start:
      session_->checkUser();
      break;
    case engine::AppEvent::Resume:
      if (!nav_.resumeNewPost && !holdsUnfinishedWork()) nav_.pageToGo = screens::kPrikbord;
      nav_.resumeNewPost = false;
      session_->checkUser();
      break;
    case engine::AppEvent::Exit:
      db_.close();
      break;
    case engine::AppEvent::Suspend:
      if (SceneFrame* frame = currentFrame()) frame->onSuspend();
      break;
  }
}

}  // namespace mivara
