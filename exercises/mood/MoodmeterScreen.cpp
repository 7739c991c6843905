#include "exercises/mood/MoodmeterScreen.h"

#include <utility>

#include "app/App.h"
#include "app/frame/Helpers.h"
#include "app/navigation/Navigation.h"
#include "exercises/ExerciseFrame.h"
#include "exercises/ExerciseSave.h"
#include "exercises/ExerciseSignInCheck.h"

namespace mivara {

SceneFrameParams MoodmeterScreen::frameParams() {
  SceneFrameParams p = ExerciseFrame::tabbed(
      kTitle, {{"introductie", 79}, {"infoentips", 79}, {"invullen", 61}, {"grafiek", 56}});
  // The graph reads the tab to know whether its answer is still wanted.
  p.tabHandler.keepsTab = true;
  p.editShift = {.kind = ShiftKind::Object, .durationMs = 200, .backMs = 200};
  p.shield = ShieldKind::ResetFields;
  p.scroller = ExerciseFrame::firmScroller();
  return p;
}

void MoodmeterScreen::registerWith(App& app) {
  app.engine().scenes().registerScene(kId,
                                      [&app] { return std::make_unique<MoodmeterScreen>(app); });
}

MoodmeterScreen::MoodmeterScreen(App& app) : SceneFrame(app, frameParams()) {
  // The graph's frame picture is decoded off the loop while the meter is shown, so that the
  // first build of the graph tab does not wait for it.
  app.engine().display().preloadImage(MoodGraph::kFrame, engine::Dir::Resource,
                                      MoodGraph::kFrameWidth, MoodGraph::kFrameHeight);
}

MoodmeterScreen::~MoodmeterScreen() = default;

double MoodmeterScreen::layOutPage(int tab, double cursor) {
  // Every build starts afresh: the ball back on its start, the box on its placeholder, the box
  // unticked, the graph asked again.
  markDone_.reset();
  ball_.reset();
  graph_.reset();
  shifted_ = false;
  switch (tab) {
    case 1:
      return PicturePage::layOut(content(), {kIntroduction}, cursor);
    case 2:
      return layOutInformationPage(cursor);
    case kEntryTab:
      return layOutEntryPage(cursor);
    case kGraphTab: {
      // Its answer is drawn only into this build of the page, while the graph is the tab.
      const SceneFrameTicket build = ticket();
      auto stillShown = [this, build] {
        return build.isCurrentPage() && currentTab() == kGraphTab;
      };
      graph_ = std::make_unique<MoodGraph>(app(), stash(), *content().group(), pageCoordinates(),
                                           cursor, std::move(stillShown));
      return graph_->end();
    }
    default:
      return cursor;
  }
}

double MoodmeterScreen::layOutInformationPage(double cursor) {
  const double end = PicturePage::layOut(content(), {kInformation}, cursor);
  auto zone = app().engine().display().newRect(*content().group(), kSelfTestX,
                                               app().geometry().topY + kSelfTestTopBelowTopY,
                                               kSelfTestWidth, kSelfTestHeight);
  zone->setFill({50, 50, 50, 1});
  zone->setAlpha(0.01);
  zone->setName("zelftestlink");
  App& app = this->app();
  zone->setTapListener([&app](const engine::TapEvent&) {
    app.navigation().menuLoadScene(screens::kZelftest);
    return true;
  });
  return end;
}

double MoodmeterScreen::layOutEntryPage(double cursor) {
  const double top = cursor;
  cursor = PicturePage::layOut(
      content(), {kScale}, cursor,
      {.x = kScaleX, .gapAfter = PicturePage::kGapAfter, .keepsPosition = true});
  // The middle of the scale as it is placed, between steps 5 and 6 on every device (161, as
  // half the screen's width plus 1 gives on a 320-wide screen), so a touch that does not move
  // the ball drops it on step 5 on a wide screen too.
  const double xStart = kScaleX + kScale.width / 2;
  ball_ = std::make_unique<MoodBall>(app(), stash(), *content().group(), xStart,
                                     top + kTapStripBelowTop, pageY(kBallCentreY));
  const double end = PicturePage::layOut(
      content(), {kCircumstances}, cursor,
      {.x = kCircumstancesX, .gapAfter = PicturePage::kGapAfter, .keepsPosition = true});
  MarkDoneRowSpec row = MarkDoneRowSpec::at(end - kRowAboveEnd);
  row.keepsPosition = true;
  markDone_ = std::make_unique<MarkDoneRow>(app(), *content().group(), row, [this] { saveMood(); });
  FieldSpec box = FieldSpec::promptedBox(kBoxName, kBoxX, pageY(kBoxY), kBoxWidth, kBoxHeight,
                                         kPlaceholder, kByteLimit);
  box.shift = kShift;
  box.alpha = 1;
  addField(box);
  return end;
}

void MoodmeterScreen::onFieldEvent(PageField& field, const engine::FieldEvent& event) {
  // The frame cuts the text to the byte limit while typing.
  if (event.phase == engine::FieldPhase::Began) {
    editingBegan(field);
  } else {
    SceneFrame::onFieldEvent(field, event);
  }
}

void MoodmeterScreen::editingBegan(PageField& box) {
  if (EditingShield* s = shield()) s->arm([this] { resetFields(); });
  setEditingFlag(true);
  // Signed out: nothing moves and the placeholder stays; closing the alert takes the keyboard.
  engine::Engine& engine = app().engine();
  if (!ExerciseSignInCheck::passes(app(), [&engine] { hideKeyboard(engine); })) return;
  // The placeholder goes; the page to y 0 and everything on it, box included, up by 210.
  shifted_ = true;
  beginEditing(box);
}

void MoodmeterScreen::resetFields() {
  // Where editing began signed out nothing moved, so only the keyboard and the shield go.
  if (std::exchange(shifted_, false)) {
    endEditing();
  } else {
    stopEditingInPlace();
  }
  PageField* box = fields().find(kBoxName);
  if (box && box->field->text().empty()) box->field->setText(kPlaceholder);
}

void MoodmeterScreen::stopEditingInPlace() {
  hideKeyboard(app().engine());
  if (EditingShield* s = shield()) s->disarm();
  setEditingFlag(false);
}

void MoodmeterScreen::afterEnter() {
  // Read while the meter is looked at, so the graph tab opens without loading its fonts.
  app().engine().display().prepareTexts(MoodGraph::textsAhead(app().fonts()));
}

void MoodmeterScreen::afterLeave() {
  if (graph_) graph_->stop();
}

void MoodmeterScreen::saveMood() {
  if (!ExerciseSignInCheck::passes(app())) return;
  if (!ball_ || !markDone_) return;
  const PageField* box = fields().find(kBoxName);
  if (!box) return;
  const std::string& text = box->field->text();
  const std::string description = text == kPlaceholder ? "" : text;
  if (!ball_->isPlaced()) {
    app().engine().alerts().showAlert(kNoScoreTitle, kNoScore, {"OK"});
    return;
  }
  // Every save that passes the checks sends another entry; only a stored one is confirmed.
  ExerciseSave::send(app(), Call::AddMoodmeter,
                     {{"moodwall", ExerciseSave::moodwallField(markDone_->isTicked())},
                      {"score", ball_->score()},
                      {"description", description}},
                     kSaved);
}

}  // namespace mivara
