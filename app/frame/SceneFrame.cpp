/*
 * Runs the life of a screen: buildScreen assembles the layers, the first page, the scroller and
 * the field follower, and leaveScreen stops them again. A tab choice goes through handleButton to
 * a delayed PageBuilder, which clears the ContentGroup and lays out the page anew. Field events
 * lead to beginEditing, which shifts the page and arms the shield, and endEditing moves everything
 * back. The flag editing_ is shared with the follower by reference, while stash_ keeps the timers
 * and transitions that must end with the screen.
 */
#include "app/frame/SceneFrame.h"

#include "app/App.h"
#include "app/frame/Helpers.h"
#include "app/navigation/Navigation.h"
#include "app/state/ScreenIds.h"

namespace mivara {

SceneFrame::SceneFrame(App& app, SceneFrameParams params)
    : app_(app),
      params_(std::move(params)),
      life_(std::make_shared<SceneFrameTicket::Life>()),
      stash_(std::make_unique<SceneStash>(app.engine().loop())),
      fields_(std::make_unique<ScreenFields>(app)) {
  if (params_.sceneRequests) requests_ = std::make_unique<SceneRequests>();
}

SceneFrame::~SceneFrame() = default;

void SceneFrame::buildScreen(const engine::SceneParams& params) {
  engine::Group& view = this->view();
  engine::Display& display = app_.engine().display();

  // Whatever app-wide work the previous screen left pending ends here.
  if (params_.appWideCancel) {
    app_.cancelAllTimers();
    app_.cancelAllTransitions();
  }
  switch (params_.pageToGo) {
    case PageToGoValue::OwnId:
      app_.nav().pageToGo = sceneId();
      break;
    case PageToGoValue::Prikbord:
      app_.nav().pageToGo = screens::kPrikbord;
      break;
    case PageToGoValue::Unchanged:
      break;
  }
  // Must precede buildTitle, which reads the title from here rather than from the parameters.
  app_.nav().pageTitle = titleFor(params);
  if (params_.resetsResumeNewPost) app_.nav().resumeNewPost = false;
  if (params_.activePopup != ActivePopup::None) app_.nav().activePopup = params_.activePopup;
  life_->current = true;

  // The layering, bottom to top, is background, ContentGroup, TabBar, header, EditingShield;
  // each part is put into its place as it is made.
  if (params_.shield != ShieldKind::None) shield_ = std::make_unique<EditingShield>(app_, view);
  editing_ = false;
  buildHeader();
  buildTitle();
  // Each insert at 0 slides a part beneath those made before it: first the header, then the
  // TabBar, then the background. The ContentGroup goes in at 1, just above the background.
  view.insert(0, header_);
  if (!params_.tabs.empty() || params_.tabStripHidden) {
    tabBar_ = std::make_unique<TabBar>(app_, view, params_.tabs, params_.tabStripHidden,
                                       [this](int tab) { handleButton(tab); });
    view.insert(0, tabBar_->group());
  }
  background_ = display.newRect(view, app_.geometry().leftX, app_.geometry().topY,
                                app_.geometry().screenWidth, app_.geometry().screenHeight);
  background_->setFill({199, 226, 246, 1});
  background_->setName("background");
  view.insert(0, background_);
  content_ = std::make_unique<ContentGroup>(app_, view);
  view.insert(1, content_->group());
  pageToShow_ = 1;
  currentTab_ = 1;
  // The first page is built directly, without the delay handleButton uses, so its fields and the
  // stretched drag surface exist before the scroller and the follower start.
  PageBuilder(1);
  buildScroller();
  scroller_->attach();
  if (params_.follower) {
    follower_ =
        std::make_unique<FieldFollower>(app_, *params_.follower, *fields_, *content_, editing_);
    follower_->start();
  }
  overlayHandlersRegistered_ = params_.overlayHandlers;
  afterBuild(params);
}

PageCoordinates SceneFrame::pageCoordinates() const {
  return PageCoordinates(app_.geometry());
}

double SceneFrame::pageY(double y) const {
  return pageCoordinates().y(y);
}

double SceneFrame::pageX(double x) const {
  return pageCoordinates().x(x);
}

void SceneFrame::buildHeader() {
  engine::Engine& engine = app_.engine();
  engine::Display& display = engine.display();
  header_ = display.newGroup(view());
  header_->setName("header");
  // Placed at the visible corner, so that the header's children can use coordinates counted from
  // there.
  header_->setPosition(app_.geometry().leftX, app_.geometry().topY);
  display.newImage(*header_, "images/background_header.png", engine::Dir::Resource, 0, -1,
                   app_.geometry().screenWidth * 2, 47);
  if (params_.header == HeaderControl::MenuButton) {
    auto button =
        display.newImage(*header_, "images/button_menu.png", engine::Dir::Resource, 0, 0, 42, 42);
    if (button) {
      button->setName("button_menu");
      // The listener captures the app and not the frame, so it doesn't depend on this object.
      App& app = app_;
      button->setTapListener(
          [&app](const engine::TapEvent&) { return app.navigation().showMenu(); });
    }
    return;
  }
  engine::ImageButtonSpec arrow;
  arrow.defaultImage = "images/buttons/arrowback-1.png";
  arrow.pressedImage = "images/buttons/arrowback-2.png";
  arrow.x = 5;
  arrow.y = 5;
  arrow.width = 36;
  arrow.height = 33;
  arrow.onRelease = [this](engine::ImageButton&, const engine::TouchEvent&) { onBackArrow(); };
  engine.widgets().newImageButton(*header_, arrow)->setName("arrowback");
}

void SceneFrame::buildTitle() {
  if (app_.nav().pageTitle.empty()) return;
  engine::Display& display = app_.engine().display();
  auto text = [&](const engine::Color& colour, double top, const char* name) {
    engine::TextSpec props;
    props.text = app_.nav().pageTitle;
    props.font = app_.fonts().fontNameBold;
    props.size = 15;
    props.color = colour;
    auto t = display.newText(*header_, props, app_.geometry().screenWidth / 2, top);
    t->setAnchor(0.5, 0);
    // Both texts start invisible, because the fade-in below animates them to alpha 1.
    t->setAlpha(0);
    t->setName(name);
    return t;
  };
  // The white shade lies one unit below the title and beneath it.
  titleShade_ = text({255, 255, 255, 1}, 13, "myTitelOefeningShade");
  title_ = text({87, 75, 69, 1}, 12, "myTitelOefening");
  auto& animations = app_.engine().loop().animations();
  for (const auto& t : {titleShade_, title_})
    app_.stash().keepTransition(animations.to(t, {.alpha = 1}, params_.titleFadeInMs));
}

// The hooks let the scroller move the native fields along with the group, since the fields are not
// children of it.
void SceneFrame::buildScroller() {
  ScrollerHooks hooks;
  ScreenFields& fields = *fields_;
  hooks.placeFields = [&fields](double groupY) { fields.placeOnPage(groupY); };
  hooks.animateFields = [&fields](double groupY, double ms) {
    return fields.animateOnPage(groupY, ms, engine::Easing::OutQuad);
  };
  App& app = app_;
  hooks.hideMenu = [&app] { app.navigation().hideMenu(); };
  if (params_.rangeFromDragSurface) {
    ContentGroup& content = *content_;
    // Computed on each call, so it follows the surface as PageBuilder stretches it: a bottom of
    // 480 and a surface 1200 high give -720.
    hooks.rangeBottom = [&app, &content] {
      return app.geometry().bottomY - content.achtergrond().height();
    };
  }
  scroller_ = std::make_unique<TouchScroller>(app_.engine().loop(), app_.engine().input(),
                                              content_->group(), app_.geometry().bottomY,
                                              params_.scroller, std::move(hooks));
}

void SceneFrame::enterScreen() {
  // The screen shown before this one is freed, so that its next visit builds it afresh; the
  // screen beneath an overlay is the current one, which the scene manager never removes.
  auto& scenes = app_.engine().scenes();
  const std::string previous = scenes.previousScene();
  if (!previous.empty()) scenes.removeScene(previous);
  afterEnter();
}

// Stops what could still move or rebuild the page before the fields are hidden. From here on
// handleButton ignores taps and overlay notices are no longer passed on.
void SceneFrame::leaveScreen() {
  left_ = true;
  life_->current = false;
  if (follower_) follower_->stop();
  // The tracker and the glide are this screen's per-frame listeners.
  if (scroller_) scroller_->stop();
  cancelAllTimersScene();
  cancelAllTransitionsScene();
  cancelAllRequestsScene();
  // Takes open alerts off the screen, so that a question is not left standing over the next one.
  for (const auto& question : questions_) question.cancel();
  questions_.clear();
  fields_->hideTextfields();
  if (tabBar_) tabBar_->removeButtons();
  overlayHandlersRegistered_ = false;
  // These fades start after the screen's own transitions were cancelled and are kept app-wide, so
  // they can run on while the screen goes.
  if (params_.titleFadesOut && title_) {
    auto& animations = app_.engine().loop().animations();
    for (const auto& t : {titleShade_, title_})
      app_.stash().keepTransition(animations.to(t, {.alpha = 0}, 200));
  }
  // An overlay that is left no longer holds the overlay slot, whatever happens to its view.
  if (params_.activePopup != ActivePopup::None && app_.nav().activePopup == params_.activePopup)
    app_.nav().activePopup = ActivePopup::None;
  afterLeave();
}

void SceneFrame::askOnScreen(std::string title, std::string message,
                             std::vector<std::string> buttons, engine::Alerts::OnClose onClose) {
  // Handles of alerts already closed are dropped first, so the list doesn't grow with each
  // question.
  std::erase_if(questions_, [](const engine::Handle& h) { return !h.pending(); });
  questions_.push_back(app_.engine().alerts().showAlert(std::move(title), std::move(message),
                                                        std::move(buttons), std::move(onClose)));
}

void SceneFrame::overlayOpened() {
  if (overlayHandlersRegistered_) onOverlayOpened();
}

void SceneFrame::overlayClosed() {
  if (overlayHandlersRegistered_) onOverlayClosed();
}

bool SceneFrame::handleButton(int tab) {
  // The tap counts as handled, but a screen that has been left builds no more pages.
  if (left_) return true;
  pageToShow_ = tab;
  if (params_.tabHandler.keepsTab) currentTab_ = tab;
  if (tabBar_) tabBar_->select(tab);
  if (params_.tabHandler.stopsAudio) stopAllAudio();
  // This has to come before the page timer is set below, or that timer would be cancelled too.
  // Without the cancel, choosing tab 2 and then tab 3 within 100 ms leaves two timers, and both
  // build page 3.
  if (params_.tabHandler.cancelsStash) {
    cancelAllTimersScene();
    cancelAllTransitionsScene();
  }
  hideTextfields();
  // The page built is the one chosen last when the timer fires.
  stash_->after(200, [this] { PageBuilder(pageToShow_); });
  return true;
}

void SceneFrame::hideTextfields() {
  fields_->hideTextfields();
}

void SceneFrame::PageBuilder(int tab) {
  // Raised on every build, so that holders of life_ can tell an earlier build of the page from
  // this one.
  ++life_->pageGeneration;
  // Fields of an earlier build of the page never stay beside the new ones.
  hideTextfields();
  // With `topY` -40 and a contentTop of 60 the layout starts at 20, which is 60 units below the
  // visible top.
  const double contentTop = app_.geometry().topY + params_.contentTop;
  // The group returns to 0 before the layout, because addSpacer adds the group's y to its height
  // and a scrolled group would misplace the spacer.
  content_->setY(0);
  content_->clearPage();
  const double cursor = layOutPage(tab, contentTop);
  // Only the layout knows where the page ends, so the surface is stretched last.
  content_->stretchTo(cursor);
}

void SceneFrame::cancelAllTimersScene() {
  stash_->cancelAllTimersScene();
}

void SceneFrame::cancelAllTransitionsScene() {
  stash_->cancelAllTransitionsScene();
}

void SceneFrame::cancelAllRequestsScene() {
  if (requests_) requests_->cancelAllRequestsScene();
}

PageField& SceneFrame::addField(const FieldSpec& props) {
  ScreenFields& fields = *fields_;
  return fields.add(props, [this, &fields](const engine::FieldEvent& e) {
    // The field is looked up again for each event, so an event from one no longer registered is
    // dropped.
    if (PageField* f = fields.find(e.field)) onFieldEvent(*f, e);
  });
}

void SceneFrame::onFieldEvent(PageField& field, const engine::FieldEvent& event) {
  switch (event.phase) {
    case engine::FieldPhase::Began:
      beginEditing(field);
      break;
    case engine::FieldPhase::Editing:
      ScreenFields::applyByteLimit(field);
      break;
    case engine::FieldPhase::Ended:
      // The placeholder is ordinary text in the field: it is put back here when the field is left
      // empty, and beginEditing takes it out again.
      if (!field.props.placeholder.empty() && field.field->text().empty())
        field.field->setText(field.props.placeholder);
      ScreenFields::colourShownText(field);
      break;
    case engine::FieldPhase::Submitted:
      break;
  }
}

void SceneFrame::beginEditing(PageField& field) {
  // Set before anything moves, so that a follower that pauses while editing leaves the fields to
  // the shift.
  editing_ = true;
  // A glide or spring-back still running would carry the page on after the edit shift and
  // leave the edited field under the title or the keyboard.
  if (scroller_) scroller_->stop();
  if (shield_) {
    // The two kinds differ only in what a touch on the shield runs; an Inert shield is never
    // armed.
    if (params_.shield == ShieldKind::OwnHandler) shield_->arm([this] { endEditing(); });
    if (params_.shield == ShieldKind::ResetFields) shield_->arm([this] { resetFields(); });
  }
  if (!field.props.placeholder.empty() && field.field->text() == field.props.placeholder)
    field.field->setText("");
  ScreenFields::colourShownText(field);
  // Taken before the shift moves the group, since endEditing returns the group to this y.
  groupYAtEditStart_ = content_->y();
  shiftPage(field.props.shift, params_.editShift.durationMs);
  for (const std::string& name : field.props.hiddenAtOnce)
    if (PageField* other = fields_->find(name)) other->field->setAlpha(0);
}

// Group moves the whole ContentGroup to y = shift; the other kind keeps the group at 0 and moves
// only the children marked by keepPosition. Either way the fields go to their own page y plus the
// shift, so one at 400 with a shift of -150 goes to 250 and stays over its picture.
void SceneFrame::shiftPage(double shift, double timeMs) {
  const ShiftKind kind = params_.editShift.kind;
  if (kind == ShiftKind::None) return;
  if (kind == ShiftKind::Group) {
    stash_->to(content_->group(), {.y = shift}, timeMs);
  } else {
    // The children's target places are page coordinates, which match the fields' only when the
    // group stands at 0.
    content_->setY(0);
    for (const engine::ObjectPtr& child : content_->group()->children())
      if (child->hasYOrigineel()) stash_->to(child, {.y = child->yOrigineel() + shift}, timeMs);
  }
  for (std::size_t i = 0; i < fields_->size(); ++i) {
    const PageField& f = fields_->at(i);
    stash_->to(f.field, {.y = f.yOrigineel + shift}, timeMs);
  }
}

// Closes the keyboard and reverses shiftPage. It is also the handler the shield runs for
// ShieldKind::OwnHandler.
void SceneFrame::endEditing() {
  hideKeyboard(app_.engine());
  const ShiftKind kind = params_.editShift.kind;
  const double back = params_.editShift.backMs;
  if (kind != ShiftKind::None) {
    // For a group shift the page returns to where it was scrolled: with the group at -120, a field
    // at 400 goes back to 280. After an object shift the group is already at 0, so the fields
    // return to their plain page y.
    const double groupY = kind == ShiftKind::Group ? groupYAtEditStart_ : 0;
    if (kind == ShiftKind::Group) {
      stash_->to(content_->group(), {.y = groupY}, back);
    } else {
      for (const engine::ObjectPtr& child : content_->group()->children())
        if (child->hasYOrigineel()) stash_->to(child, {.y = child->yOrigineel()}, back);
    }
    for (std::size_t i = 0; i < fields_->size(); ++i) {
      const PageField& f = fields_->at(i);
      stash_->to(f.field, {.y = f.yOrigineel + groupY}, back);
    }
  }
  // Has no effect when the shield's own touch led here, as the shield has then disarmed itself and
  // keeps the rest of that touch.
  if (shield_) shield_->disarm();
  // Cleared at once, without waiting for the way back to finish.
  editing_ = false;
}

void SceneFrame::parkFieldsUnderOverlay() {
  // Borrows the editing flag, so that a follower that pauses while editing doesn't bring the
  // parked fields back over the overlay. Pair it with restoreFieldsAfterOverlay, which clears the
  // flag.
  editing_ = true;
  fields_->parkAll();
}

void SceneFrame::restoreFieldsAfterOverlay() {
  editing_ = false;
  // Uses the group's present y, so the fields fit the page as it is scrolled now.
  fields_->putBackOnPage(content_->y());
}

}  // namespace mivara
