/*
 * Creates the app object, registers a factory for its screens and overlays with the scene manager,
 * and starts loading the feed pictures. Some screens are registered by their own classes, the rest
 * through the helpers here, whose factories build a new screen object each time they are called.
 * Those factories refer to the app, so it has to outlive any use of them.
 */
#include "app/launch/AppComposition.h"

#include <memory>

#include "app/App.h"
#include "app/account/ProfielIngelogdScreen.h"
#include "app/account/ProfielScreen.h"
#include "app/frame/ChangePictureOverlay.h"
#include "app/frame/PlainScreen.h"
#include "app/state/ScreenIds.h"
#include "community/ExerciseResultOverlay.h"
#include "community/FeedPictures.h"
#include "community/MoodwallScreen.h"
#include "community/PostDetailOverlay.h"
#include "community/PrikbordScreen.h"
#include "exercises/AudioExerciseScreen.h"
#include "exercises/HelpendeGedachtenScreen.h"
#include "exercises/MoodmeterScreen.h"
#include "exercises/PhotoExerciseScreen.h"
#include "exercises/SelfTestScreen.h"
#include "exercises/WritingExerciseScreen.h"

namespace mivara {

namespace {

struct PlainEntry {
  const char* id;
  const char* title;  // the destination's row in the side menu
};

// Screens that are still only their frame; each screen's own module replaces its entry.
constexpr PlainEntry kPlainScreens[] = {
    {screens::kVrienden, "Vrienden"},
    {screens::kShoutbox, "Dit moet ik even kwijt"},
    {screens::kJijEnDeRestVanDeWereld, "Jij & de wereld"},
    {screens::kHandigeLinks, "Handige links"},
    {screens::kOverMivara, "Over Mivara"},
};

// The params are captured by value because the caller passes a temporary that is gone long before
// the scene manager calls the factory. The app is captured by reference and is not kept alive by
// it.
void registerPlain(App& app, const std::string& id, SceneFrameParams params) {
  app.engine().scenes().registerScene(
      id, [&app, params] { return std::make_unique<PlainScreen>(app, params); });
}

// The exercise supplies the scene id and is also copied into the factory, which therefore does not
// depend on the caller's object.
void registerWriting(App& app, const WritingExercise& exercise) {
  app.engine().scenes().registerScene(exercise.id, [&app, exercise] {
    return std::make_unique<WritingExerciseScreen>(app, exercise);
  });
}

}  // namespace

namespace {

void registerScreens(App& app) {
  registerWriting(app, WritingExerciseScreen::countYourBlessings());
  registerWriting(app, WritingExerciseScreen::driePositieveDingen());
  AudioExerciseScreen::registerAll(app);
  HelpendeGedachtenScreen::registerWith(app);
  for (const PlainEntry& e : kPlainScreens) {
    // The sign-in screen leaves the app-wide timers and animations running.
    const bool appWideCancel = std::string(e.id) != screens::kProfiel;
    registerPlain(app, e.id, PlainScreen::screenParams(e.title, appWideCancel));
  }
  app.engine().scenes().registerScene(ProfielScreen::kId,
                                      [&app] { return std::make_unique<ProfielScreen>(app); });
  ProfielIngelogdScreen::registerWith(app);
  ChangePictureOverlay::registerWith(app);
  MoodwallScreen::registerWith(app);
  PrikbordScreen::registerWith(app);
  PostDetailOverlay::registerWith(app);
  SelfTestScreen::registerWith(app);
  PhotoExerciseScreen::registerWith(app);
  MoodmeterScreen::registerWith(app);
  ExerciseResultOverlay::registerWith(app);
}

}  // namespace

std::unique_ptr<App> composeApp(engine::Engine& engine, Settings settings) {
  auto app = std::make_unique<App>(engine, std::move(settings));
  // The factories keep a reference to the App object itself. It lives on the heap, so its address
  // stays the same when the unique_ptr is handed to the caller.
  registerScreens(*app);
  // Decoded off the loop from now on, so no feed page waits for one of its pictures.
  engine::Display& display = engine.display();
  display.images().preload(feedPictureNames(), engine::Dir::Resource, display.usesDoubleImages());
  return app;
}

}  // namespace mivara
