#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Loop.h"
#include "engine/display/Group.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneTransition.h"

namespace engine {

class Display;
class TouchDispatcher;

// Screens by id, the changes between them, and one overlay at a time, all inside one layer
// group that the app puts into the stage and may move as a whole.
//
// Handlers that call back into the manager (a buildScreen that opens another screen, an
// enterScreen that removes the previous one) are safe: a call made while the manager is
// itself calling a handler runs as soon as that handler's step is over, before control returns
// to the app, so no step ever runs on a half-changed state and no scene is freed while one of
// its handlers is running.
// The manager must go before the display and the dispatcher it was given.
class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;

  SceneManager(Loop& loop, Display& display, TouchDispatcher& touches);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Holds every view; not in the stage until the app puts it there.
  const GroupPtr& layer() const { return layer_; }
  // The visible width in content units: the distance of the slides.
  void setVisibleWidth(double width) { width_ = width; }
  double visibleWidth() const { return width_; }

  // The factory stays for the manager's life; each visit asks it for a fresh scene.
  void registerScene(const std::string& id, Factory factory);
  bool isRegistered(const std::string& id) const { return slots_.count(id) > 0; }
  // The scene of the id's visit that is still built, if any (overlays excluded).
  Scene* builtScene(const std::string& id) const;

  // The current id becomes id at once; the new view is built, the old one told to leave, the
  // effect runs, then the new view's enterScreen. A change still running is first completed at
  // once, and an overlay is closed at once. Unknown ids, and the id already current, are
  // ignored.
  void gotoScene(const std::string& id, SceneEffect effect = SceneEffect::None, double timeMs = 0);
  // Frees the view and the scene, keeps the factory. No-op for the current id or one not built.
  void removeScene(const std::string& id);
  const std::string& currentScene() const { return current_; }
  const std::string& previousScene() const { return previous_; }
  bool isChanging() const { return change_ != nullptr; }

  // Builds the overlay over the current view, then tells that view (overlayOpened); the effect
  // (FromRight or None) runs, then the overlay's enterScreen. Ignored while an overlay shows.
  void showOverlay(const std::string& id, const SceneParams& params = {}, bool isModal = false,
                   SceneEffect effect = SceneEffect::None, double timeMs = 0);
  // The overlay's leaveScreen, the effect (SlideRight or None), then the view beneath hears
  // overlayClosed, then the overlay is freed.
  void hideOverlay(SceneEffect effect = SceneEffect::None, double timeMs = 0);
  // The overlay's id until it is freed, else "".
  std::string currentOverlay() const { return overlay_ ? overlay_->id : std::string(); }

 private:
  struct Slot {
    Factory factory;
    std::unique_ptr<Scene> scene;
  };
  struct Change {
    unsigned long long toVisit = 0;
    std::string toId;
    std::unique_ptr<SceneTransition> transition;
  };
  enum class OverlayStage { Opening, Shown, Closing };
  struct Overlay {
    std::string id;
    std::unique_ptr<Scene> scene;
    OverlayStage stage = OverlayStage::Opening;
    std::string beneathId;
    unsigned long long beneathVisit = 0;
    std::unique_ptr<SceneTransition> transition;
  };

  // Runs op now, or after the step in progress when called from inside a handler.
  void perform(std::function<void()> op);
  void doGoto(const std::string& id, SceneEffect effect, double timeMs);
  void doRemove(const std::string& id);
  void doShowOverlay(const std::string& id, const SceneParams& params, bool isModal,
                     SceneEffect effect, double timeMs);
  void doHideOverlay(SceneEffect effect, double timeMs);
  void finishChange();
  void finishOverlayOpening();
  void finishOverlayClosing();
  void closeOverlayAtOnce();
  std::unique_ptr<Scene> makeScene(const std::string& id);
  Scene* visit(const std::string& id, unsigned long long visitNumber) const;
  void discard(std::unique_ptr<Scene> scene);

  Loop& loop_;
  Display& display_;
  TouchDispatcher& touches_;
  GroupPtr layer_;
  double width_ = 0;
  std::map<std::string, Slot> slots_;
  std::string current_, previous_;
  std::unique_ptr<Change> change_;
  std::unique_ptr<Overlay> overlay_;
  unsigned long long nextVisit_ = 1;
  bool busy_ = false;
  std::deque<std::function<void()>> deferred_;
};

}  // namespace engine
