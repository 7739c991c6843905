#pragma once

#include <memory>
#include <string>

#include "app/Settings.h"
#include "app/account/SessionState.h"
#include "app/state/ActiveTextBoxes.h"
#include "app/state/AppFonts.h"
#include "app/state/DisplayGeometry.h"
#include "app/state/NavigationState.h"
#include "app/state/Stash.h"
#include "engine/Engine.h"
#include "engine/data/Database.h"
#include "engine/display/Group.h"
#include "engine/display/RectObject.h"
#include "engine/platform/AppEvent.h"

namespace mivara {

class Requests;
class Session;
class Navigation;
class SideMenu;
class SceneFrame;

// Ties the app-wide pieces together for one launch and runs the start-up. Each piece has one
// owner: the geometry and the fonts are set here once; the account values are written only by
// the session; the navigation state by the screens and the navigation. Created once per launch
// (the launcher's composition root registers the screens) and passed by reference; the engine
// it runs on outlives it.
class App {
 public:
  App(engine::Engine& engine, Settings settings);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The start-up in its order, then the application's start event. The screens are registered
  // before.
  void start();
  // Start, resume, suspend and exit, as the platform raises them.
  void onAppEvent(engine::AppEvent event);

  engine::Engine& engine() { return engine_; }
  const Settings& settings() const { return settings_; }
  Requests& requests() { return *requests_; }
  Session& session() { return *session_; }
  Navigation& navigation() { return *navigation_; }
  SideMenu& menu() { return *menu_; }

  const DisplayGeometry& geometry() const { return geometry_; }
  const AppFonts& fonts() const { return fonts_; }
  // The web service's base address, ending with a slash.
  const std::string& hostname() const { return hostname_; }
  NavigationState& nav() { return nav_; }
  const NavigationState& nav() const { return nav_; }
  // The signed-in account (the `profiel_` values).
  const SessionState& profiel() const { return profiel_; }
  engine::Database& db() { return db_; }

  // The app-wide `timerStash` and `transitionStash`, which every screen's build cancels.
  Stash& stash() { return stash_; }
  void cancelAllTimers() { stash_.cancelAllTimers(); }
  // Also ends a side-menu slide that it stops where the menu flag says.
  void cancelAllTransitions();
  ActiveTextBoxes& activeTextBoxes() { return activeTextBoxes_; }

  const engine::GroupPtr& menuGroup() const { return menuGroup_; }

 private:
  // The screen shown (not an overlay over it), when it is one of the app's frames.
  SceneFrame* currentFrame();
  // Whether the screen shown holds typed text, begun work or a photo choice that a resume must
  // not throw away.
  bool holdsUnfinishedWork();

  engine::Engine& engine_;
  Settings settings_;
  DisplayGeometry geometry_;
  AppFonts fonts_;
  std::string hostname_;
  NavigationState nav_;
  SessionState profiel_;
  engine::Database db_;
  Stash stash_;
  ActiveTextBoxes activeTextBoxes_;
  engine::GroupPtr menuGroup_;
  std::shared_ptr<engine::RectObject> backdrop_;
  std::unique_ptr<Requests> requests_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<Navigation> navigation_;
  std::unique_ptr<SideMenu> menu_;
};

}  // namespace mivara
