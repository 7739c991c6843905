#include "app/launch/AppComposition.h"

#include <memory>

#include "app/App.h"
#include "app/account/ProfielScreen.h"
#include "app/frame/ChangePictureOverlay.h"
#include "app/frame/PlainScreen.h"
#include "app/state/ScreenIds.h"
#include "community/FeedPictures.h"
#include "community/FriendsScreen.h"
#include "community/MoodwallScreen.h"
#include "exercises/WritingExerciseScreen.h"

namespace mivara {

namespace {

struct PlainEntry {
  const char* id;
  const char* title;  // the destination's row in the side menu
};

// Screens that are still only their frame; each screen's own module replaces its entry.
constexpr PlainEntry kPlainScreens[] = {
    {screens::kPrikbord, "Jouw prikbord"},
    {screens::kProfielIngelogd, "Profiel"},
    {screens::kZelftest, "Moodtest"},
    {screens::kMoodmeter, "Hoe gaat het?"},
    {screens::kShoutbox, "Dit moet ik even kwijt"},
    {screens::kAdemfocus, "Ademfocus"},
    {screens::kBodyscan, "Bodyscan"},
    {screens::kDwarreloefening, "Dwarreloefening"},
    {screens::kJijEnDeRestVanDeWereld, "Jij & de wereld"},
    {screens::kMetNieuweOgen, "Met nieuwe ogen"},
    {screens::kHelpendeGedachten, "Helpende gedachten"},
    {screens::kHandigeLinks, "Handige links"},
    {screens::kOverMivara, "Over Mivara"},
};

void registerPlain(App& app, const std::string& id, SceneFrameParams params) {
  app.engine().scenes().registerScene(
      id, [&app, params] { return std::make_unique<PlainScreen>(app, params); });
}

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
  for (const PlainEntry& e : kPlainScreens) {
    // The sign-in screen leaves the app-wide timers and animations running.
    const bool appWideCancel = std::string(e.id) != screens::kProfiel;
    registerPlain(app, e.id, PlainScreen::screenParams(e.title, appWideCancel));
  }
  app.engine().scenes().registerScene(ProfielScreen::kId,
                                      [&app] { return std::make_unique<ProfielScreen>(app); });
  ChangePictureOverlay::registerWith(app);
  MoodwallScreen::registerWith(app);
  FriendsScreen::registerWith(app);
  registerPlain(app, screens::kPost,
                PlainScreen::overlayParams(PageToGoValue::Unchanged, true, true));
  registerPlain(app, screens::kOefening,
                PlainScreen::overlayParams(PageToGoValue::Prikbord, true, true));
}

}  // namespace

std::unique_ptr<App> composeApp(engine::Engine& engine, Settings settings) {
  auto app = std::make_unique<App>(engine, std::move(settings));
  registerScreens(*app);
  // Decoded off the loop from now on, so no feed page waits for one of its pictures.
  engine::Display& display = engine.display();
  display.images().preload(feedPictureNames(), engine::Dir::Resource, display.usesDoubleImages());
  return app;
}

}  // namespace mivara
