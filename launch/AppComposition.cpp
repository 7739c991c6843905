/*
 * Creates the App and hands the scene manager a factory for its screens and overlays, keyed by id.
 * Registration creates no screen in the code here: the factories hold a reference to the App and
 * build a screen when they are called. A new screen has to be added to registerScreens to be
 * reachable by its id.
 */
#include "launch/AppComposition.h"

#include <memory>

#include "app/App.h"
#include "app/account/ProfielIngelogdScreen.h"
#include "app/account/ProfielScreen.h"
#include "app/frame/ChangePictureOverlay.h"
#include "app/state/ScreenIds.h"
#include "community/board/PrikbordScreen.h"
#include "community/detail/PostDetailOverlay.h"
#include "community/friends/FriendsScreen.h"
#include "community/result/ExerciseResultOverlay.h"
#include "community/wall/MoodwallScreen.h"
#include "exercises/audio/AudioExerciseScreen.h"
#include "exercises/mood/MoodmeterScreen.h"
#include "exercises/photo/PhotoExerciseScreen.h"
#include "exercises/reading/HelpendeGedachtenScreen.h"
#include "exercises/selftest/SelfTestScreen.h"
#include "exercises/shoutbox/ShoutboxScreen.h"
#include "exercises/wheel/JijEnDeWereldScreen.h"
#include "exercises/writing/WritingExerciseScreen.h"
#include "info/HandigeLinksScreen.h"
#include "info/OverMivaraScreen.h"

namespace mivara {

namespace {

// One screen class serves several writing exercises, told apart by the exercise's id. The factory
// keeps its own copy of the exercise, because the parameter refers to a temporary that is gone
// once registerWriting returns.
void registerWriting(App& app, const WritingExercise& exercise) {
  app.engine().scenes().registerScene(exercise.id, [&app, exercise] {
    return std::make_unique<WritingExerciseScreen>(app, exercise);
  });
}

void registerScreens(App& app) {
  registerWriting(app, WritingExerciseScreen::countYourBlessings());
  registerWriting(app, WritingExerciseScreen::driePositieveDingen());
  AudioExerciseScreen::registerAll(app);
  HelpendeGedachtenScreen::registerWith(app);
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
  HandigeLinksScreen::registerWith(app);
  OverMivaraScreen::registerWith(app);
  ShoutboxScreen::registerWith(app);
  JijEnDeWereldScreen::registerWith(app);
  FriendsScreen::registerWith(app);
  ExerciseResultOverlay::registerWith(app);
}

}  // namespace

std::unique_ptr<App> composeApp(engine::Engine& engine, Settings settings) {
  // The App lives on the heap, so its address stays the same when the pointer is returned, and the
  // references held by the factories stay valid as long as the caller keeps it.
  auto app = std::make_unique<App>(engine, std::move(settings));
  registerScreens(*app);
  return app;
}

}  // namespace mivara
