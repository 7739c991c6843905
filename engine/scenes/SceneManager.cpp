/*
 * Carries out screen changes and overlays as steps that never nest: perform runs one and queues
 * the requests its handlers make. A step makes a fresh scene from the id's factory, calls handlers
 * and starts a SceneTransition. The transition's end callback returns through perform to the
 * matching finish method, which writes the end state and calls the last handlers. A later request
 * can force that finish early, so the finish methods check that there is still something to
 * finish. Scenes met again after a handler or a wait are looked up by id and visit number.
 */
#include "engine/scenes/SceneManager.h"

#include <utility>

#include "engine/display/Display.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

SceneManager::SceneManager(Loop& loop, Display& display, TouchDispatcher& touches)
    : loop_(loop), display_(display), touches_(touches), layer_(std::make_shared<Group>(display)) {
  layer_->setName("scenes");
}

SceneManager::~SceneManager() {
  // NOTE: no handler runs here: at shut-down the app around the scenes may already be half
  // gone. The scenes are freed, their views removed, pending ends cancelled.
  deferred_.clear();
  // Destroying a transition cancels its timer, whose callback captures this and must not fire once
  // the manager is gone.
  change_.reset();
  if (overlay_) touches_.removeModal(overlay_->scene->view_.get());
  overlay_.reset();
  slots_.clear();
  layer_->removeSelf();
}

void SceneManager::registerScene(const std::string& id, Factory factory) {
  // Registering an id again swaps the factory only; a scene already built in the slot stays.
  slots_[id].factory = std::move(factory);
}

Scene* SceneManager::builtScene(const std::string& id) const {
  auto it = slots_.find(id);
  return it == slots_.end() ? nullptr : it->second.scene.get();
}

void SceneManager::perform(std::function<void()> op) {
  if (busy_) {
    deferred_.push_back(std::move(op));
    return;
  }
  // Stays set while the queue drains, so a request made by a queued step joins the back of the
  // queue. A buildScreen that calls gotoScene thus first lets its own doGoto finish, transition
  // included; the second doGoto then completes that change at once.
  busy_ = true;
  op();
  while (!deferred_.empty()) {
    auto next = std::move(deferred_.front());
    deferred_.pop_front();
    next();
  }
  busy_ = false;
}

void SceneManager::gotoScene(const std::string& id, SceneEffect effect, double timeMs) {
  // The lambda holds copies, since a deferred step can run after the caller's id is gone.
  perform([=, this] { doGoto(id, effect, timeMs); });
}

void SceneManager::removeScene(const std::string& id) {
  perform([=, this] { doRemove(id); });
}

void SceneManager::showOverlay(const std::string& id, const SceneParams& params, bool isModal,
                               SceneEffect effect, double timeMs) {
  perform([=, this] { doShowOverlay(id, params, isModal, effect, timeMs); });
}

void SceneManager::hideOverlay(SceneEffect effect, double timeMs) {
  perform([=, this] { doHideOverlay(effect, timeMs); });
}

std::unique_ptr<Scene> SceneManager::makeScene(const std::string& id) {
  auto it = slots_.find(id);
  if (it == slots_.end() || !it->second.factory) return nullptr;
  std::unique_ptr<Scene> scene = it->second.factory();
  if (!scene) return nullptr;
  scene->view_ = display_.newGroup(*layer_);
  scene->view_->setName(id);
  scene->id_ = id;
  // Numbers start at 1, so a stored 0 stands for no scene and matches none.
  scene->visit_ = nextVisit_++;
  return scene;
}

// Null when the slot is empty or holds another visit, which lets callers keep an id and a number
// instead of a pointer that could dangle.
Scene* SceneManager::visit(const std::string& id, unsigned long long visitNumber) const {
  Scene* scene = builtScene(id);
  return scene && scene->visit_ == visitNumber ? scene : nullptr;
}

// Takes ownership, so the caller's slot is already empty when destroyScreen runs. The view is
// still in the layer during that handler, and the scene itself is freed on return.
void SceneManager::discard(std::unique_ptr<Scene> scene) {
  if (!scene) return;
  scene->destroyScreen();
  if (scene->view_) scene->view_->removeSelf();
}

void SceneManager::doGoto(const std::string& id, SceneEffect effect, double timeMs) {
  if (!isRegistered(id) || id == current_) return;
  // The running change ends first, so its screen gets enterScreen before the leaveScreen further
  // down.
  if (change_) finishChange();
  if (overlay_) closeOverlayAtOnce();

  auto& slot = slots_[id];
  // A view of this id still built from an earlier visit is never reused.
  if (slot.scene) discard(std::move(slot.scene));
  std::unique_ptr<Scene> fresh = makeScene(id);
  // When the factory yields nothing, current_ and previous_ keep their values.
  if (!fresh) return;

  Scene* from = builtScene(current_);
  const std::string fromId = current_;
  const unsigned long long fromVisit = from ? from->visit_ : 0;
  GroupPtr fromView = from ? from->view_ : nullptr;
  if (!current_.empty()) previous_ = current_;
  current_ = id;

  Scene& to = *fresh;
  // Stored before buildScreen, so builtScene and currentScene already report the new screen to its
  // own handler.
  slot.scene = std::move(fresh);
  to.buildScreen({});
  if (Scene* leaving = visit(fromId, fromVisit)) leaving->leaveScreen();

  change_ = std::make_unique<Change>();
  change_->toId = id;
  change_->toVisit = to.visit_;
  change_->transition =
      std::make_unique<SceneTransition>(loop_, effect, timeMs, width_, to.view_, fromView,
                                        [this] { perform([this] { finishChange(); }); });
}

void SceneManager::finishChange() {
  if (!change_) return;
  // Moved out before the handler runs: isChanging is false inside enterScreen, and a second call
  // finds nothing to do.
  std::unique_ptr<Change> change = std::move(change_);
  change->transition->complete();
  if (Scene* entered = visit(change->toId, change->toVisit)) entered->enterScreen();
}

void SceneManager::doRemove(const std::string& id) {
  if (id == current_) return;
  auto it = slots_.find(id);
  if (it == slots_.end() || !it->second.scene) return;
  discard(std::move(it->second.scene));
}

void SceneManager::doShowOverlay(const std::string& id, const SceneParams& params, bool isModal,
                                 SceneEffect effect, double timeMs) {
  if (overlay_ || !isRegistered(id)) return;
  // The view beneath must have entered before it hears of an overlay.
  if (change_) finishChange();
  std::unique_ptr<Scene> scene = makeScene(id);
  if (!scene) return;

  overlay_ = std::make_unique<Overlay>();
  overlay_->id = id;
  overlay_->beneathId = current_;
  // Without a built screen beneath, the number stays 0 and the later overlay notices go to nobody.
  if (Scene* beneath = builtScene(current_)) overlay_->beneathVisit = beneath->visit_;
  GroupPtr view = scene->view_;
  Scene& shown = *scene;
  overlay_->scene = std::move(scene);
  if (isModal) touches_.addModal(view);

  shown.buildScreen(params);
  if (Scene* beneath = visit(overlay_->beneathId, overlay_->beneathVisit)) beneath->overlayOpened();
  overlay_->transition =
      std::make_unique<SceneTransition>(loop_, effect, timeMs, width_, view, nullptr,
                                        [this] { perform([this] { finishOverlayOpening(); }); });
}

void SceneManager::finishOverlayOpening() {
  if (!overlay_ || overlay_->stage != OverlayStage::Opening) return;
  overlay_->transition->complete();
  overlay_->transition.reset();
  overlay_->stage = OverlayStage::Shown;
  overlay_->scene->enterScreen();
}

void SceneManager::doHideOverlay(SceneEffect effect, double timeMs) {
  if (!overlay_ || overlay_->stage == OverlayStage::Closing) return;
  // An overlay hidden while still opening gets its enterScreen here, so leaveScreen never comes
  // without it on this path.
  if (overlay_->stage == OverlayStage::Opening) finishOverlayOpening();
  overlay_->stage = OverlayStage::Closing;
  overlay_->scene->leaveScreen();
  overlay_->transition = std::make_unique<SceneTransition>(
      loop_, effect, timeMs, width_, nullptr, overlay_->scene->view_,
      [this] { perform([this] { finishOverlayClosing(); }); });
}

void SceneManager::finishOverlayClosing() {
  if (!overlay_ || overlay_->stage != OverlayStage::Closing) return;
  overlay_->transition->complete();
  // The overlay still counts as open during overlayClosed. A showOverlay called from that handler
  // is queued and runs once this overlay is freed.
  if (Scene* beneath = visit(overlay_->beneathId, overlay_->beneathVisit)) beneath->overlayClosed();
  std::unique_ptr<Overlay> closed = std::move(overlay_);
  touches_.removeModal(closed->scene->view_.get());
  discard(std::move(closed->scene));
}

void SceneManager::closeOverlayAtOnce() {
  // Closed because its screen is being left: no effect, and no overlayClosed to that screen.
  std::unique_ptr<Overlay> closed = std::move(overlay_);
  closed->transition.reset();
  // A closing overlay had its leaveScreen in doHideOverlay and must not get a second one.
  if (closed->stage != OverlayStage::Closing) closed->scene->leaveScreen();
  touches_.removeModal(closed->scene->view_.get());
  discard(std::move(closed->scene));
}

}  // namespace engine
