#include "exercises/writing/WritingExerciseScreen.h"

#include <functional>

#include "app/App.h"
#include "app/state/ScreenIds.h"
#include "exercises/ExerciseFrame.h"
#include "exercises/ExerciseSave.h"
#include "exercises/ExerciseSignInCheck.h"

namespace mivara {

WritingExercise WritingExerciseScreen::countYourBlessings() {
  return {screens::kCountYourBlessings,
          "Count your blessings",
          {"images/countyb_a.png", 311, 382},
          {"images/countyb_b.png", 303, 516},
          {"images/countyb_c.png", 304, 467},
          Call::AddCountYourBlessings,
          &WritingExerciseScreen::saveCountyourblessings};
}

WritingExercise WritingExerciseScreen::driePositieveDingen() {
  return {screens::kDriePositieveDingen,
          "Drie positieve dingen",
          {"images/driepos_a.png", 303, 343},
          {"images/driepos_b.png", 303, 485},
          {"images/driepos_c.png", 304, 464},
          Call::AddDriePositieveDingen,
          &WritingExerciseScreen::saveDriepositievedingen};
}

SceneFrameParams WritingExerciseScreen::frameParams(const std::string& title) {
  SceneFrameParams p =
      ExerciseFrame::tabbed(title, {{"introductie", 79}, {"infoentips", 79}, {"oefenen", 61}});
  p.follower = FollowerParams{.hideLine = 65,
                              .dimLine = 74,
                              .startDelayMs = 600,
                              .parksHiddenFields = true,
                              .pausesWhileEditing = true};
  p.editShift = {.kind = ShiftKind::Object, .durationMs = 100, .backMs = 200};
  p.shield = ShieldKind::ResetFields;
  p.scroller = ExerciseFrame::firmScroller();
  return p;
}

WritingExerciseScreen::WritingExerciseScreen(App& app, WritingExercise exercise)
    : SceneFrame(app, frameParams(exercise.title)), exercise_(std::move(exercise)) {}

double WritingExerciseScreen::layOutPage(int tab, double cursor) {
  // A new build of any page forgets the writing page: fresh boxes and an unticked box.
  markDone_.reset();
  shifted_ = false;
  switch (tab) {
    case 1:
      return PicturePage::layOut(content(), {exercise_.introduction}, cursor);
    case 2:
      return PicturePage::layOut(content(), {exercise_.information}, cursor);
    case 3:
      return layOutWritingPage(cursor);
    default:
      return cursor;
  }
}

double WritingExerciseScreen::layOutWritingPage(double cursor) {
  // The picture, which moves with the object shift.
  const double pictureBottom = cursor + exercise_.writing.height;
  const double end = PicturePage::layOut(
      content(), {exercise_.writing}, cursor,
      {.x = kWritingPictureX, .gapAfter = kPageEndBelowPicture, .keepsPosition = true});
  // The boxes at their fixed places on the page, registered box 1, 2, 3. They are
  // multi-line boxes, so the single-line corrections do not apply.
  for (std::size_t i = 0; i < kBoxes; ++i) {
    FieldSpec box =
        FieldSpec::promptedBox("myTextBox" + std::to_string(i + 1), kBoxX, pageY(kBoxY[i]),
                               kBoxWidth, kBoxHeight, kPlaceholders[i], kByteLimit);
    box.placeholderColor = kGreyFieldText;
    box.shift = kShift[i];
    box.alpha = 1;
    addField(box);
  }
  // The mark-done row under the picture.
  MarkDoneRowSpec row = MarkDoneRowSpec::at(pictureBottom);
  row.keepsPosition = true;
  markDone_ = std::make_unique<MarkDoneRow>(app(), *content().group(), row,
                                            [this] { std::invoke(exercise_.save, *this); });
  // The frame stretches the drag surface to the end of the page.
  return end;
}

void WritingExerciseScreen::onFieldEvent(PageField& field, const engine::FieldEvent& event) {
  local_check_field(field, event);
}

std::size_t WritingExerciseScreen::boxIndex(const PageField& field) const {
  for (std::size_t i = 0; i < fields().size(); ++i)
    if (&fields().at(i) == &field) return i;
  return 0;
}

void WritingExerciseScreen::local_check_field(PageField& field, const engine::FieldEvent& event) {
  switch (event.phase) {
    case engine::FieldPhase::Began:
      editingBegan(boxIndex(field));
      break;
    case engine::FieldPhase::Editing:
      ScreenFields::applyByteLimit(field);
      break;
    case engine::FieldPhase::Ended:
    case engine::FieldPhase::Submitted:
      // Placeholders come back when the shield ends editing, not when the keyboard moves on
      // to another box.
      break;
  }
}

void WritingExerciseScreen::editingBegan(std::size_t box) {
  // The shield ends editing from now on, and the follower pauses.
  setEditingFlag(true);
  if (EditingShield* s = shield()) s->arm([this] { resetFields(); });
  // Signed out: nothing moves and the placeholder stays.
  if (!ExerciseSignInCheck::passes(app())) return;
  // The placeholder goes, the boxes and the page objects shift, the page to y 0 first.
  shifted_ = true;
  beginEditing(fields().at(box));
  hideBoxesAbove(box);
}

void WritingExerciseScreen::hideBoxesAbove(std::size_t box) {
  if (fields().size() < kBoxes) return;
  const engine::FieldPtr& box1 = fields().at(0).field;
  const engine::FieldPtr& box2 = fields().at(1).field;
  if (box == 1) {
    box1->setVisible(false);
    box1->setEditable(false);
    stash().to(box1, {.alpha = 0}, 50);
  } else if (box == 2) {
    box2->setVisible(false);
    box1->setEditable(false);
    stash().to(box1, {.alpha = 0}, 50);
    stash().to(box2, {.alpha = 0}, 50);
  }
}

void WritingExerciseScreen::resetFields() {
  // Keyboard away, page objects and boxes back to their `yOrigineel`, the shield quiet and the
  // follower on again. Where editing began signed out
  // nothing had moved, so nothing moves back.
  if (shifted_) {
    endEditing();
  } else {
    app().engine().fields().hideKeyboard();
    if (EditingShield* s = shield()) s->disarm();
    setEditingFlag(false);
  }
  shifted_ = false;
  if (fields().size() < kBoxes) return;
  for (std::size_t i = 0; i < kBoxes; ++i) {
    PageField& f = fields().at(i);
    if (f.field->text().empty()) f.field->setText(f.props.placeholder);
    ScreenFields::colourShownText(f);
  }
  // Every box fades back in.
  const engine::FieldPtr& box1 = fields().at(0).field;
  const engine::FieldPtr& box2 = fields().at(1).field;
  for (const engine::FieldPtr& b : {box1, box2}) {
    b->setVisible(true);
    b->setEditable(true);
  }
  stash().to(box1, {.alpha = 1}, 250);
  stash().to(box2, {.alpha = 1}, 200);
}

void WritingExerciseScreen::save() {
  if (fields().size() < kBoxes || !markDone_) return;
  // Each box sends its own text, or its placeholder when it holds none.
  std::array<std::string, kBoxes> texts;
  bool anyText = false;
  for (std::size_t i = 0; i < kBoxes; ++i) {
    const PageField& f = fields().at(i);
    const std::string& text = f.field->text();
    const bool own = WritingBoxes::holdsOwnText(text, f.props.placeholder);
    texts[i] = own ? text : f.props.placeholder;
    anyText = anyText || own;
  }
  // Nothing written is said before the sign-in check.
  if (!anyText) {
    app().engine().alerts().showAlert(kNothingTitle, kNothingMessage, {"OK"});
    return;
  }
  if (!ExerciseSignInCheck::passes(app())) return;
  // The flag goes out with the call and picks the confirmation.
  const bool moodwall = markDone_->isTicked();
  ExerciseSave::send(app(), exercise_.call,
                     {{"description1", texts[0]},
                      {"description2", texts[1]},
                      {"description3", texts[2]},
                      {"moodwall", ExerciseSave::moodwallField(moodwall)}},
                     ExerciseSave::confirmationFor(moodwall));
}

}  // namespace mivara
