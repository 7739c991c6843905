#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/frame/ContentGroup.h"
#include "app/frame/EditingShield.h"
#include "app/frame/FieldFollower.h"
#include "app/frame/PageCoordinates.h"
#include "app/frame/SceneFrameParams.h"
#include "app/frame/SceneFrameTicket.h"
#include "app/frame/SceneRequests.h"
#include "app/frame/SceneStash.h"
#include "app/frame/ScreenFields.h"
#include "app/frame/TabBar.h"
#include "app/frame/TouchScroller.h"
#include "engine/display/Display.h"
#include "engine/scenes/Scene.h"
#include "engine/ui/Alerts.h"

namespace mivara {

class App;

// The frame every screen stands on: the header with the menu button (overlays: a back arrow),
// the title pair, the TabBar, the background, the ContentGroup with its page and scroller, the
// native fields with their follower and the EditingShield, and the screen's own pending work.
// A screen states its values in SceneFrameParams and lays out its pages in layOutPage; it acts
// on its own objects and lists only, so the order in which a new screen is built and the old
// one is left does not matter.
class SceneFrame : public engine::Scene {
 public:
  SceneFrame(App& app, SceneFrameParams params);
  ~SceneFrame() override;

  void buildScreen(const engine::SceneParams& params) final;
  void enterScreen() final;
  void leaveScreen() final;
  void destroyScreen() final {}
  void overlayOpened() final;
  void overlayClosed() final;

  // The press handler of the tab buttons.
  bool handleButton(int tab);
  // Removes the screen's registered fields from the screen and from `activeTextBoxes`.
  void hideTextfields();
  // Builds the page of a tab (1 on a screen without tabs) into the ContentGroup.
  void PageBuilder(int tab);
  void cancelAllTimersScene();
  void cancelAllTransitionsScene();
  void cancelAllRequestsScene();

  const SceneFrameParams& params() const { return params_; }
  int pageToShow() const { return pageToShow_; }
  // The screen's own copy of the tab, where the tab handler keeps the tab.
  int currentTab() const { return currentTab_; }
  bool editingFlag() const { return editing_; }
  bool isLeft() const { return left_; }
  // Taken when a request goes out; tells its answer whether this screen and page still stand.
  SceneFrameTicket ticket() const { return {life_, life_->pageGeneration}; }

  // Whether the screen holds work begun and not finished that leaving it would lose (a
  // self-test part way, a guidance stream under way); a resume keeps such a screen shown.
  virtual bool holdsUnfinishedWork() const { return false; }
  // The app goes to the background while this screen is current.
  virtual void onSuspend() {}

  // An alert whose buttons act on this screen. Leaving the screen, by a resume as by any other
  // way, closes it unanswered (onClose hears kCancelled), so a button never acts on nothing.
  void askOnScreen(std::string title, std::string message, std::vector<std::string> buttons,
                   engine::Alerts::OnClose onClose);

  // A fixed page coordinate of the screen's layout, placed on this device (see PageCoordinates).
  double pageY(double y) const;
  double pageX(double x) const;
  PageCoordinates pageCoordinates() const;

  // The parts, from buildScreen on (the optional ones may be null).
  App& app() const { return app_; }
  ContentGroup& content() const { return *content_; }
  ScreenFields& fields() const { return *fields_; }
  SceneStash& stash() const { return *stash_; }
  SceneRequests* requests() const { return requests_.get(); }
  TabBar* tabBar() const { return tabBar_.get(); }
  EditingShield* shield() const { return shield_.get(); }
  FieldFollower* follower() const { return follower_.get(); }
  TouchScroller& scroller() const { return *scroller_; }
  const engine::GroupPtr& header() const { return header_; }
  const std::shared_ptr<engine::TextObject>& title() const { return title_; }
  const std::shared_ptr<engine::TextObject>& titleShade() const { return titleShade_; }

 protected:
  // The page of a tab, laid out from the cursor (the content top) down; returns the final
  // cursor, to which the drag surface is stretched.
  virtual double layOutPage(int tab, double cursor) {
    (void)tab;
    return cursor;
  }
  // Steps of the screen's own after the frame's: at the end of buildScreen, at the end of
  // enterScreen, at the end of leaveScreen (audio, polls).
  virtual void afterBuild(const engine::SceneParams& params) { (void)params; }
  // The title of this visit: the parameter's, unless the screen's title follows what it was
  // opened with.
  virtual std::string titleFor(const engine::SceneParams& params) const {
    (void)params;
    return params_.title;
  }
  virtual void afterEnter() {}
  virtual void afterLeave() {}
  // The screen's overlay handlers (only with the parameter "overlay handlers").
  virtual void onOverlayOpened() {}
  virtual void onOverlayClosed() {}
  // Tab handler "stops audio".
  virtual void stopAllAudio() {}
  // Release of the back arrow of an overlay's header.
  virtual void onBackArrow() {}

  // Input events of the registered fields; by default the frame's text entry: the edit shift
  // when editing begins, the byte limit while typing, the placeholder back when it ends.
  virtual void onFieldEvent(PageField& field, const engine::FieldEvent& event);
  // The shield's end of editing where the shield parameter is `resetFields`.
  virtual void resetFields() { endEditing(); }

  // Creates a native field of the page and registers it (see ScreenFields::add).
  PageField& addField(const FieldSpec& props);
  void beginEditing(PageField& field);
  // The shield's own handler: the page and the fields move back, editing ends.
  void endEditing();
  // For a screen whose editing can begin without the page moving (a signed-out exercise
  // screen): the editing flag alone, which pauses the field follower.
  void setEditingFlag(bool flag) { editing_ = flag; }
  // The account screens' overlay handling: fields off screen while an overlay lies over the
  // screen, back on the page after.
  void parkFieldsUnderOverlay();
  void restoreFieldsAfterOverlay();

 private:
  void buildHeader();
  void buildTitle();
  void buildScroller();
  void shiftPage(double shift, double timeMs);

  App& app_;
  SceneFrameParams params_;
  std::shared_ptr<SceneFrameTicket::Life> life_;
  int pageToShow_ = 1;
  int currentTab_ = 1;
  bool editing_ = false;
  double groupYAtEditStart_ = 0;
  bool left_ = false;
  bool overlayHandlersRegistered_ = false;

  std::unique_ptr<SceneStash> stash_;
  std::vector<engine::Handle> questions_;
  std::unique_ptr<SceneRequests> requests_;
  std::unique_ptr<ScreenFields> fields_;
  std::unique_ptr<EditingShield> shield_;
  engine::GroupPtr header_;
  std::shared_ptr<engine::TextObject> titleShade_;
  std::shared_ptr<engine::TextObject> title_;
  std::unique_ptr<TabBar> tabBar_;
  std::shared_ptr<engine::RectObject> background_;
  std::unique_ptr<ContentGroup> content_;
  std::unique_ptr<FieldFollower> follower_;
  std::unique_ptr<TouchScroller> scroller_;
};

}  // namespace mivara
