#include "exercises/selftest/SelfTestScreen.h"

#include "app/App.h"
#include "app/calls/Requests.h"
#include "exercises/ExerciseFrame.h"
#include "exercises/ExerciseSave.h"

namespace mivara {

namespace {

const PagePicture kIntroduction{"images/moodtest_a.png", 304, 390};
const PagePicture kHowItWorks{"images/moodtest_b.png", 303, 323};

}  // namespace

SceneFrameParams SelfTestScreen::frameParams() {
  SceneFrameParams p =
      ExerciseFrame::tabbed(kTitle, {{"introductie", 79}, {"hoewerktt", 87}, {"moodtest", 72}});
  // Unlike the other screens, the self-test leaves `resumeNewPost` as it finds it.
  p.resetsResumeNewPost = false;
  p.shield = ShieldKind::Inert;
  p.scroller = ExerciseFrame::gentleScroller();
  return p;
}

void SelfTestScreen::registerWith(App& app) {
  app.engine().scenes().registerScene(kId,
                                      [&app] { return std::make_unique<SelfTestScreen>(app); });
}

SelfTestScreen::SelfTestScreen(App& app) : SceneFrame(app, frameParams()) {}

double SelfTestScreen::layOutPage(int tab, double cursor) {
  // Every build of the test page starts a new run; any other page ends the one in progress.
  testPage_.reset();
  switch (tab) {
    case 1:
      return PicturePage::layOut(content(), {kIntroduction}, cursor);
    case 2:
      return PicturePage::layOut(content(), {kHowItWorks}, cursor);
    case 3:
      testPage_ =
          std::make_unique<SelfTestPage>(app(), content(), cursor,
                                         SelfTestPage::Hooks{.resultShown = [this](int) { save(); },
                                                             .saveAgain = [this] { save(); }});
      return testPage_->end();
    default:
      return cursor;
  }
}

void SelfTestScreen::save() {
  if (!testPage_) return;
  const int arrival = testPage_->arrivals();
  const SceneFrameTicket sent = ticket();
  // The alerts belong to the engine, which outlives the app and every request it sends.
  engine::Alerts& alerts = app().engine().alerts();
  app().requests().sendForReply(
      Call::AddZelftest, {{"score", testPage_->totaleScore()}, {"moodwall", 0}},
      [this, &alerts, sent, arrival](const ServerReply& reply) {
        // A stored result says nothing more: the verdict is already on the screen.
        if (ExerciseSave::isStored(reply)) return;
        alerts.showAlert(ExerciseSave::kFailedTitle, ExerciseSave::failureMessage(reply), {"OK"});
        // Only the result this save was sent for offers another save.
        if (sent.isCurrentPage() && testPage_ && testPage_->arrivals() == arrival)
          testPage_->offerSaveAgain();
      });
}

bool SelfTestScreen::holdsUnfinishedWork() const {
  if (!testPage_ || isLeft()) return false;
  const SelfTestRun& run = testPage_->run();
  if (run.showsResult()) return false;
  for (int item = 1; item <= SelfTestRun::kItems; ++item)
    if (run.answer(item) != 0) return true;
  return false;
}

}  // namespace mivara
