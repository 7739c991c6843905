/*
 * Builds a three-tab exercise screen: two pages of pictures and a form with a photo square, a text
 * box and a save row. A tap on the square starts the photo choice, whose overlay hides the box and
 * on closing may bring a new picture for the square. Editing the box slides the page up until the
 * shield's callback brings it back. Saving gathers text, picture and tick into one entry for
 * save_, which outlives the pages but is told to forget whenever one is built.
 */
#include "exercises/photo/PhotoExerciseScreen.h"

#include "app/App.h"
#include "app/calls/PictureName.h"
#include "app/frame/Helpers.h"
#include "app/frame/PicturePage.h"
#include "exercises/ExerciseFrame.h"
#include "exercises/ExerciseSignInCheck.h"

namespace mivara {

namespace {

const PagePicture kIntroduction{"images/metnieuweogen_a.png", 303, 344};
const PagePicture kHowItWorks{"images/metnieuweogen_b.png", 303, 303};
constexpr const char* kSquarePlaceholder = "images/oefening_4_kiesfoto.png";

// The name is made when the callback runs, not when the form is built, so it takes the clock and
// the user id of that moment.
PhotoChoiceCaller photoCaller(App& app) {
  PhotoChoiceCaller caller;
  caller.makeName = [&app] {
    return exercisePictureName(app.engine().clock(), app.profiel().profiel_UserId);
  };
  caller.modalOverlay = true;
  caller.adoption = PhotoAdoption::PickKept;
  return caller;
}

}  // namespace

SceneFrameParams PhotoExerciseScreen::frameParams() {
  SceneFrameParams p =
      ExerciseFrame::tabbed(kTitle, {{"introductie", 79}, {"hoewerktt", 87}, {"invullen", 61}});
  p.titleFadeInMs = 50;
  p.titleFadesOut = false;
  // The form moves its own page while the box is edited.
  p.editShift = {.kind = ShiftKind::None};
  p.shield = ShieldKind::OwnHandler;
  p.overlayHandlers = true;
  p.scroller = ExerciseFrame::firmScroller();
  return p;
}

void PhotoExerciseScreen::registerWith(App& app) {
  app.engine().scenes().registerScene(
      kId, [&app] { return std::make_unique<PhotoExerciseScreen>(app); });
}

PhotoExerciseScreen::PhotoExerciseScreen(App& app) : SceneFrame(app, frameParams()), save_(app) {}

PhotoExerciseScreen::~PhotoExerciseScreen() = default;

double PhotoExerciseScreen::layOutPage(int tab, double cursor) {
  // Any new page forgets the form: no photo, the placeholder, the box unticked.
  photoChoice_.reset();
  markDone_.reset();
  square_.reset();
  // A request under way holds only a weak pointer to the memory dropped here, so a late failed
  // upload cannot mark the new form as stored without its picture.
  save_.forget();
  switch (tab) {
    case 1:
      return PicturePage::layOut(content(), {kIntroduction}, cursor);
    case 2:
      return PicturePage::layOut(content(), {kHowItWorks}, cursor);
    case 3:
      return layOutForm();
    default:
      return cursor;
  }
}

double PhotoExerciseScreen::layOutForm() {
  photoChoice_ = std::make_unique<PhotoChoice>(app(), photoCaller(app()));
  content().placeImage("images/oefening_4_blokje_5.png", kBlockX, pageY(kBlockY), kBlockWidth,
                       kBlockHeight, true);
  showSquare(kSquarePlaceholder, engine::Dir::Resource);

  FieldSpec box = FieldSpec::promptedBox("myTextBox", kBoxX, pageY(kBoxY), kBoxWidth, kBoxHeight,
                                         kPlaceholder, kByteLimit);
  // The box starts invisible and is fully shown 600 ms after the build: 400 of waiting, then a
  // fade of 200. The wait holds it weakly, so a box that has gone by then is skipped.
  box.alpha = 0;
  std::weak_ptr<engine::NativeField> field = addField(box).field;
  stash().after(kBoxFadeDelayMs, [this, field] {
    if (auto f = field.lock()) stash().to(f, {.alpha = 1}, kBoxFadeMs);
  });

  MarkDoneRowSpec row = MarkDoneRowSpec::at(pageY(kButtonY));
  row.keepsPosition = true;
  markDone_ = std::make_unique<MarkDoneRow>(app(), *content().group(), row,
                                            [this] { saveMetnieuweogen(); });
  return pageY(kPageEnd);
}

void PhotoExerciseScreen::showSquare(const std::string& picture, engine::Dir dir) {
  engine::Group& page = *content().group();
  auto square = app().engine().display().newImage(page, picture, dir, kSquareX, pageY(kSquareY),
                                                  kSquareSide, kSquareSide);
  // A picture that does not load leaves the square as it was.
  if (!square) return;
  square->setName("fotoVak");
  // movePageItems passes over children without a kept place, so a new square needs one to travel
  // with the page during editing.
  ContentGroup::keepPosition(*square);
  square->setTapListener([this](const engine::TapEvent&) {
    kiesFoto();
    return true;
  });
  // The new square takes the old one's place among the page's objects.
  if (square_) {
    if (auto at = page.indexOf(square_.get())) page.insert(*at, square);
    square_->removeSelf();
  }
  square_ = std::move(square);
}

PageField* PhotoExerciseScreen::textBox() const {
  return fields().empty() ? nullptr : &fields().at(0);
}

void PhotoExerciseScreen::kiesFoto() {
  if (isLeft() || !photoChoice_) return;
  if (!ExerciseSignInCheck::passes(app())) return;
  photoChoice_->start();
}

void PhotoExerciseScreen::afterLeave() {
  if (photoChoice_) photoChoice_->stop();
}

void PhotoExerciseScreen::onOverlayOpened() {
  setEditingFlag(true);
  if (PageField* box = textBox()) {
    box->field->setAlpha(0);
    box->field->setEditable(false);
  }
}

void PhotoExerciseScreen::onOverlayClosed() {
  setEditingFlag(false);
  if (PageField* box = textBox()) {
    box->field->setAlpha(1);
    box->field->setEditable(true);
  }
  // A cancelled crop leaves the square as it was: the photo before, or the placeholder.
  if (photoChoice_ && photoChoice_->adoptAfterOverlay())
    showSquare(photoChoice_->adoptedName(), engine::Dir::Documents);
}

// The base handler is not called here, so the byte limit has to be applied in this method.
void PhotoExerciseScreen::onFieldEvent(PageField& field, const engine::FieldEvent& event) {
  // The placeholder comes back when the shield ends editing, not when the keyboard goes.
  if (event.phase == engine::FieldPhase::Began) editingBegan(field);
  if (event.phase == engine::FieldPhase::Editing) ScreenFields::applyByteLimit(field);
}

// The group's offset is subtracted because it is added again when the child is shown. With the
// group dragged to -40, a child whose place is 300 and a shift of -215 goes to 300 - 215 + 40 =
// 125, which shows at 85, exactly 215 above its rest.
void PhotoExerciseScreen::movePageItems(double shift, double groupY) {
  for (const engine::ObjectPtr& child : content().group()->children())
    if (child->hasYOrigineel())
      stash().to(child, {.y = child->yOrigineel() + shift - groupY}, kEditMs);
}

void PhotoExerciseScreen::editingBegan(PageField& box) {
  engine::Engine& engine = app().engine();
  // Signed out, this returns before the flag, the shield and the shift, so there is nothing for
  // editingEnded to undo.
  if (!ExerciseSignInCheck::passes(app(), [&engine] { hideKeyboard(engine); })) return;
  setEditingFlag(true);
  if (EditingShield* s = shield()) s->arm([this] { editingEnded(); });
  if (box.field->text() == kPlaceholder) box.field->setText("");
  // The page shows as if dragged 215 above its rest, wherever the drag had left it.
  movePageItems(-kEditShift, content().y());
  // The box is moved on its own, and its target leaves out the group's offset, unlike those of the
  // page items.
  stash().to(box.field, {.y = box.yOrigineel - kEditShift}, kEditMs);
}

void PhotoExerciseScreen::editingEnded() {
  hideKeyboard(app().engine());
  // The group returns to 0 while its children return to their own places over the same time, so a
  // drag from before the edit is undone as well.
  stash().to(content().group(), {.y = 0}, kEditMs);
  movePageItems(0, 0);
  if (PageField* box = textBox()) {
    if (box->field->text().empty()) box->field->setText(kPlaceholder);
    stash().to(box->field, {.y = box->yOrigineel}, kEditMs);
  }
  if (EditingShield* s = shield()) s->disarm();
  setEditingFlag(false);
}

void PhotoExerciseScreen::saveMetnieuweogen() {
  PageField* box = textBox();
  if (isLeft() || !box || !markDone_ || !photoChoice_) return;
  PhotoExerciseSave::Entry entry;
  const std::string& text = box->field->text();
  // The placeholder is real text in the field, so without this step it would be saved as the
  // user's own words.
  entry.description = text == kPlaceholder ? "" : text;
  const std::string& adopted = photoChoice_->adoptedName();
  // A picture counts only while its framed square is on the phone.
  if (!adopted.empty() && doesFileExist(app().engine(), adopted, engine::Dir::Documents))
    entry.picture = adopted;
  entry.moodwall = markDone_->isTicked();
  if (entry.description.empty() && entry.picture.empty()) {
    app().engine().alerts().showAlert(kNothingTitle, kNothingMessage, {"Ok"});
    return;
  }
  save_.send(entry);
}

}  // namespace mivara
