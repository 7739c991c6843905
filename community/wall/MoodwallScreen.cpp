/*
 * Assembles the mood wall from its parts and passes events between them. afterBuild creates the
 * parts, connects them through callbacks and pointers, and starts notifications and polling only
 * for a signed-in user. Both the composer and the poll bring the banner in, and a tap on the
 * banner reloads the feed. Once the parts exist, arrangeLayers sorts them in the view; leaving the
 * screen and opening or closing an overlay are passed on to the parts concerned.
 */
#include "community/wall/MoodwallScreen.h"

#include "app/App.h"
#include "app/navigation/Navigation.h"
#include "app/state/ScreenIds.h"

namespace mivara {

// Static, because the constructor passes the result to the SceneFrame base before the members of
// this class exist.
SceneFrameParams MoodwallScreen::frameParams() {
  SceneFrameParams p;
  p.header = HeaderControl::MenuButton;
  p.title = "";
  p.contentTop = 60;
  p.appWideCancel = true;
  p.pageToGo = PageToGoValue::OwnId;
  p.resetsResumeNewPost = true;
  // Touches pass through the shield to the page beneath.
  p.shield = ShieldKind::Inert;
  p.sceneRequests = true;
  p.overlayHandlers = true;
  p.scroller.friction = 0.9;
  p.scroller.edgeDivisor = 2;
  p.scroller.menuClosingTouch = false;
  p.scroller.fieldsFollow = FieldsFollow::No;
  p.scroller.mode = ScrollerMode::Feed;
  return p;
}

void MoodwallScreen::registerWith(App& app) {
  // The factory holds the app by reference and builds a fresh screen on each call.
  app.engine().scenes().registerScene(kId,
                                      [&app] { return std::make_unique<MoodwallScreen>(app); });
}

MoodwallScreen::MoodwallScreen(App& app) : SceneFrame(app, frameParams()), opener_(app) {}

MoodwallScreen::~MoodwallScreen() = default;

void MoodwallScreen::afterBuild(const engine::SceneParams&) {
  App& app = this->app();
  signedIn_ = app.profiel().signedIn();
  // banner_ is still null here and is set further down. The callback reads it only when it runs,
  // so it must not be called before afterBuild has made the banner.
  composer_ = std::make_unique<PostComposer>(*this, [this] { banner_->slideIn(); });
  wallHeader_ =
      std::make_unique<MoodwallHeader>(app, *header(), signedIn_, [this] { composer_->open(); });
  notifications_ = std::make_unique<ReactionNotifications>(*this, *wallHeader_, opener_);
  if (signedIn_) notifications_->run();
  feed_ = std::make_unique<PostFeed>(*this, FeedSettings::moodwall(), opener_);
  feed_->build();
  // The isLeft check keeps a late tap from reloading the feed of a screen the user has already
  // left.
  banner_ = std::make_unique<NewPostsBanner>(app, view(), stash(), [this] {
    if (!isLeft()) feed_->reloadPage();
  });
  feed_->setBanner(banner_.get());
  newPostPoll_ = std::make_unique<NewPostPoll>(*this, *feed_, [this] { banner_->slideIn(); });
  if (signedIn_) newPostPoll_->start();
  if (!signedIn_) {
    footer_ = std::make_unique<SignedOutFooter>(
        app, view(), [&app] { app.navigation().menuLoadScene(screens::kProfiel); });
  }
  // Has to come last, as it dereferences the composer, the banner and the feed.
  arrangeLayers();
}

void MoodwallScreen::arrangeLayers() {
  engine::Group& v = view();
  auto indexOf = [&v](const engine::ObjectPtr& object) {
    // An object not in the view yields the end index, so whatever is inserted by it lands on top.
    return v.indexOf(object.get()).value_or(v.size());
  };
  if (const auto& loader = feed_->loader().image()) v.insert(indexOf(content().group()), loader);
  v.insert(indexOf(header()), composer_->panel());
  // The header's index is looked up anew, since inserting the panel moved it up. From [content,
  // header] come [content, panel, header] and then [content, panel, banner, header].
  v.insert(indexOf(header()), banner_->group());
  if (footer_) v.insert(indexOf(header()) + 1, footer_->group());
  if (shield()) v.toFront(shield()->rect().get());
}

void MoodwallScreen::afterLeave() {
  composer_->leave();
  // The poll's timer belongs to the engine loop, so without this it would keep firing until the
  // poll is destroyed. Stopping a poll that never started, as when signed out, just cancels an
  // empty handle.
  newPostPoll_->stop();
  notifications_->stop();
}

void MoodwallScreen::onOverlayOpened() {
  composer_->hideBoxUnderOverlay();
}

void MoodwallScreen::onOverlayClosed() {
  composer_->showBoxAfterOverlay();
  notifications_->runTotalsAfterOverlay();
  composer_->adoptPhoto();
}

}  // namespace mivara
