/*
 * Assembles the bulletin board from the mood wall's frame, a PostFeed with the board's settings
 * and, for a signed-out user, a footer. afterBuild() runs the steps in order: the bar, the feed,
 * the footer, then arrangeLayers(), which needs the feed to exist and the footer to be decided.
 * The feed calls back into the screen for two things, the delete button on a card and the opening
 * of an exercise post.
 */
#include "community/board/PrikbordScreen.h"

#include "app/App.h"
#include "app/navigation/Navigation.h"
#include "community/ExerciseType.h"
#include "community/wall/MoodwallScreen.h"

namespace mivara {

SceneFrameParams PrikbordScreen::frameParams() {
  // The mood wall's frame (the feed's scroller, the inert shield, the screen's requests), with
  // a title and no overlay handlers: the board has no fields to put away.
  SceneFrameParams p = MoodwallScreen::frameParams();
  p.title = kTitle;
  p.titleFadeInMs = 200;
  p.titleFadesOut = true;
  p.overlayHandlers = false;
  return p;
}

void PrikbordScreen::registerWith(App& app) {
  app.engine().scenes().registerScene(kId,
                                      [&app] { return std::make_unique<PrikbordScreen>(app); });
}

// deletion_ just stores the reference to this screen, so it may get it before construction ends.
PrikbordScreen::PrikbordScreen(App& app)
    : SceneFrame(app, frameParams()), opener_(app), deletion_(*this) {}

PrikbordScreen::~PrikbordScreen() = default;

void PrikbordScreen::afterBuild(const engine::SceneParams&) {
  App& app = this->app();
  addBarToWall();
  FeedSettings settings = FeedSettings::prikbord();
  settings.openExercise = [this](const PostItem& post) { openExercise(post); };
  settings.decorateCard = [this](engine::Group& card, const PostItem& post) {
    deletion_.addButton(card, post.id);
  };
  feed_ = std::make_unique<PostFeed>(*this, std::move(settings), opener_);
  feed_->build();
  if (!app.profiel().signedIn()) {
    footer_ = std::make_unique<SignedOutFooter>(
        app, view(), [&app] { app.navigation().menuLoadScene(screens::kProfiel); });
  }
  arrangeLayers();
}

void PrikbordScreen::addBarToWall() {
  App& app = this->app();
  auto bar = app.engine().display().newImage(*header(), "images/button_naarmoodwall.png",
                                             engine::Dir::Resource, 0, 40, 320, 45);
  if (!bar) return;
  bar->setName("button_naarmoodwall");
  bar->setTapListener([this](const engine::TapEvent&) {
    if (!isLeft()) this->app().navigation().menuLoadScene(screens::kMoodwall);
    return true;
  });
  // Beneath the header image, so the header's edge lies over the bar's top.
  header()->insert(0, bar);
}

void PrikbordScreen::arrangeLayers() {
  engine::Group& v = view();
  auto indexOf = [&v](const engine::ObjectPtr& object) {
    // An object not found in the view counts as lying past the last one.
    return v.indexOf(object.get()).value_or(v.size());
  };
  // Inserted at the content's index, the loader comes to lie just behind the feed.
  if (const auto& loader = feed_->loader().image()) v.insert(indexOf(content().group()), loader);
  if (footer_) v.insert(indexOf(header()) + 1, footer_->group());
  if (shield()) v.toFront(shield()->rect().get());
}

void PrikbordScreen::openExercise(const PostItem& post) {
  const auto type = ExerciseType::byType(post.exerciseType);
  // An unknown exercise type leaves the tap without effect.
  if (!type) return;
  // Zero means the type has no result overlay, so the post leads to the exercise's own screen.
  if (type->resultKind != 0) {
    opener_.showOpdrachtPopup(post.exerciseId, type->resultKind, post.publishAt);
    return;
  }
  app().navigation().menuLoadScene(std::string(type->screenId));
}

}  // namespace mivara
