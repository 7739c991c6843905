#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/core/Handle.h"
#include "engine/data/Database.h"
#include "engine/display/Group.h"
#include "engine/display/RectObject.h"
#include "engine/platform/AppEvent.h"

namespace engine {
class NativeField;
}

namespace mivara {

class Requests;
class Session;
class Navigation;
class SideMenu;

// The font of native text fields: a name and a size.
struct NativeFont {
  std::string name;
  double size = 13;
};

// The app-wide state and the start-up module, under the names every screen uses. Created once
// per launch and passed by reference; the engine it runs on outlives it.
class App {
 public:
  App(engine::Engine& engine, Settings settings);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The start-up steps in their order, then the application's start event.
  void start();
  // Start, resume, suspend and exit, as the platform raises them.
  void onAppEvent(engine::AppEvent event);

  engine::Engine& engine() { return engine_; }
  const Settings& settings() const { return settings_; }
  Requests& requests() { return *requests_; }
  Session& session() { return *session_; }
  Navigation& navigation() { return *navigation_; }
  SideMenu& menu() { return *menu_; }

  // Cancels what is still pending in the app-wide stashes and empties them.
  void cancelAllTimers();
  void cancelAllTransitions();

  // Geometry of the visible area in content units, set once at start-up.
  double topY = 0, leftX = 0, rightX = 0, bottomY = 0;
  double screenWidth = 0, screenHeight = 0, subNavY = 0;

  std::string fontNameRegular = "FS Me";
  std::string fontNameBold = "FSMe-Bold";
  std::string fontNameBoldItalic = "FSMe-BoldItalic";
  NativeFont fontTextObject{"FS Me", 13};
  // Added to the y and the height of every single-line native field.
  double textFieldPositionCorrection = 0;
  double textFieldHeightCorrection = 0;

  std::string hostname;
  std::string pageToGo = "prikbord";
  std::string pageTitle;
  std::string activePopup;
  int resumeNewPost = 0;

  engine::Database db;

  // The signed-in account; cleared values at start-up, on a refused check and at sign-off.
  int profiel_Aangemeld = 0;
  std::string profiel_UserId;
  std::string profiel_Username;
  std::string profiel_Email;
  std::string profiel_Password;  // MD5 digest, lower-case hex; the password itself is never held
  std::string profiel_SessieId;
  std::string profiel_UniqueUserId;
  std::string profiel_Foto;
  std::string profiel_Bio;
  std::string profiel_ActiveBackground = "1";
  void clearSessionState();

  // Registries: the native fields the shown screens registered, and the app-wide timers and
  // animations.
  std::vector<std::weak_ptr<engine::NativeField>> activeTextBoxes;
  std::vector<engine::Handle> timerStash;
  std::vector<engine::Handle> transitionStash;

  engine::GroupPtr menuGroup;

 private:
  void setGeometry();
  void preloadFeedPictures();

  engine::Engine& engine_;
  Settings settings_;
  std::shared_ptr<engine::RectObject> backdrop_;
  std::unique_ptr<Requests> requests_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<Navigation> navigation_;
  std::unique_ptr<SideMenu> menu_;
};

}  // namespace mivara
