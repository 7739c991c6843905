/*
 * Shows three tabs of picture pages and, under the last one, a row whose save button reports the
 * exercise as viewed. layOutPage creates the row only for the third tab, and the row's callback
 * leads to saveHelpendegedachten, which checks the sign-in, then sends the tick together with the
 * confirmation text that matches it.
 */
#include "exercises/reading/HelpendeGedachtenScreen.h"

#include "app/App.h"
#include "app/calls/CallTable.h"
#include "exercises/ExerciseFrame.h"
#include "exercises/ExerciseSave.h"
#include "exercises/ExerciseSignInCheck.h"

namespace mivara {

namespace {

const PagePicture kIntroduction{"images/helpged_a.png", 306, 417};
const PagePicture kInformation{"images/helpged_b.png", 303, 462};
const PagePicture kPractice{"images/helpged_c.png", 304, 748};
const PagePicture kPracticeEnd{"images/helpged_d.png", 304, 618};

}  // namespace

SceneFrameParams HelpendeGedachtenScreen::frameParams() {
  SceneFrameParams p =
      ExerciseFrame::tabbed(kTitle, {{"introductie", 79}, {"infoentips", 79}, {"oefenen", 61}});
  // Above everything, the header included, and never listening: every touch passes through.
  p.shield = ShieldKind::Inert;
  p.scroller = ExerciseFrame::gentleScroller();
  return p;
}

void HelpendeGedachtenScreen::registerWith(App& app) {
  app.engine().scenes().registerScene(
      kId, [&app] { return std::make_unique<HelpendeGedachtenScreen>(app); });
}

HelpendeGedachtenScreen::HelpendeGedachtenScreen(App& app) : SceneFrame(app, frameParams()) {}

double HelpendeGedachtenScreen::layOutPage(int tab, double cursor) {
  // A rebuilt third page has its box unticked again.
  markDone_.reset();
  switch (tab) {
    case 1:
      return PicturePage::layOut(content(), {kIntroduction}, cursor);
    case 2:
      return PicturePage::layOut(content(), {kInformation}, cursor);
    case 3: {
      const double end = PicturePage::layOut(content(), {kPractice, kPracticeEnd}, cursor,
                                             {.gapAfter = kPageEndBelowPicture});
      // The end already includes the 70 units of gap, so they are taken off to reach the picture's
      // lower edge: with end at 1500 the picture stops at 1430 and the row is placed at 1435.
      MarkDoneRowSpec row = MarkDoneRowSpec::at(end - kPageEndBelowPicture + kRowBelowPicture);
      row.text = kViewed;
      markDone_ = std::make_unique<MarkDoneRow>(app(), *content().group(), row,
                                                [this] { saveHelpendegedachten(); });
      return end;
    }
    default:
      return cursor;
  }
}

void HelpendeGedachtenScreen::saveHelpendegedachten() {
  // The row is null while one of the first two pages is built, and then there is no tick to read.
  if (!markDone_) return;
  if (!ExerciseSignInCheck::isSignedIn(app())) {
    app().engine().alerts().showAlert(kSignInTitle, kSignInMessage, {"Ok"});
    return;
  }
  // Read once, so that the flag sent and the confirmation chosen rest on the same tick.
  const bool moodwall = markDone_->isTicked();
  ExerciseSave::send(app(), Call::AddHelpendeGedachten,
                     {{"moodwall", ExerciseSave::moodwallField(moodwall)}},
                     ExerciseSave::confirmationFor(moodwall));
}

}  // namespace mivara
