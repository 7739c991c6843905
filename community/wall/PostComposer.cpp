/*
 * Builds the panel for a new post, slides it in and out and gathers its contents for the save. A
 * press on the post button turns the text, photo and switches into one Post for PostComposerSave,
 * which calls back to close the panel or to refresh what may be edited. The text box is a native
 * field outside the panel's group, so opening, closing and leaving handle it separately. Whether
 * it takes typing depends on the overlay flag and on a stored post still waiting for its photo;
 * updateEditable() combines the two and has to run after either changes.
 */
#include "community/wall/PostComposer.h"

#include "app/App.h"
#include "app/calls/PictureName.h"
#include "app/frame/Helpers.h"
#include "app/frame/SceneFrame.h"
#include "app/frame/ScreenFields.h"
#include "community/DetailParts.h"
#include "engine/data/Utf8.h"

namespace mivara {

namespace {

constexpr engine::Color kBrown{87, 75, 69, 1};
constexpr engine::Color kEngraving{216, 215, 214, 1};
constexpr engine::Color kEngravingLight{250, 250, 250, 1};
constexpr double kPreviewX = 25, kPreviewY = 160, kPreviewW = 108, kPreviewH = 84;
constexpr const char* kNoPhoto = "images/button_foto.png";
// The text and the switch of a post that is already stored read as fixed.
constexpr engine::Color kTypedText{0, 0, 0, 1};
constexpr double kFixedSwitchAlpha = 0.5;

PhotoChoiceCaller photoCaller(App& app) {
  PhotoChoiceCaller caller;
  // The name is made when the choice asks for it, so it takes the clock and the user id of that
  // moment, not those of the composer's construction.
  caller.makeName = [&app] {
    return postPictureName(app.engine().clock(), app.profiel().profiel_UserId);
  };
  caller.modalOverlay = true;
  caller.adoption = PhotoAdoption::PickKept;
  return caller;
}

}  // namespace

PostComposer::PostComposer(SceneFrame& wall, std::function<void()> onPosted)
    : wall_(wall), photoChoice_(wall.app(), photoCaller(wall.app())) {
  // The save is held by a shared pointer because its later steps keep a weak pointer to it and
  // skip the composer's callbacks once it is gone.
  save_ = std::make_shared<PostComposerSave>(
      wall,
      [this, onPosted = std::move(onPosted)](bool sameSession) {
        if (onPosted) onPosted();
        // A post begun after this one's composer was closed stays as the user left it.
        if (sameSession) close();
      },
      [this] { updateEditable(); });
  // Both builds must be done before updateEditable() can run: it uses the box and the visibility
  // switch without a null check.
  buildPanel();
  buildBox();
}

PostComposer::~PostComposer() {
  // The box is not a child of the panel and its listener captures this object, so both have to be
  // let go here.
  leave();
}

void PostComposer::buildPanel() {
  App& app = wall_.app();
  engine::Engine& engine = app.engine();
  engine::Display& display = engine.display();
  const engine::Dir res = engine::Dir::Resource;
  const double leftX = app.geometry().leftX, width = app.geometry().screenWidth;

  panel_ = display.newGroup(wall_.view());
  panel_->setName("postComposer");
  // The background is 395 high, so at -500 it ends at y = -105, which leaves room for a screen
  // whose top edge lies somewhat above 0.
  panel_->setPosition(0, kClosedY);
  engine::Group& panel = *panel_;

  if (auto background =
          display.newImage(panel, "images/background_newpost.png", res, leftX, 0, width, 395)) {
    background->setName("background_newpost");
    // A tap beside the box ends the typing, and goes no further.
    background->setTapListener([&engine](const engine::TapEvent&) {
      hideKeyboard(engine);
      return true;
    });
  }
  newReleaseButton(app, panel, "images/buttons/arrowback", leftX + 5, 3, 36, 33, [this] {
    close();
  })->setName("composerBack");
  newReleaseButton(app, panel, "images/buttons/plaatsen", app.geometry().rightX - 90, 2, 87, 34,
                   [this] { post(); })
      ->setName("composerPlaatsen");
  if (auto backing =
          display.newImage(panel, "images/background_tekstpost.png", res, 20, 50, 280, 80))
    backing->setName("background_tekstpost");
  for (double y : {140.0, 260.0, 335.0}) {
    // An engraved line: a darker one with a light one a unit below it.
    display.newLine(panel, {{leftX, y}, {leftX + width, y}})->setStroke(kEngraving, 1);
    display.newLine(panel, {{leftX, y + 1}, {leftX + width, y + 1}})->setStroke(kEngravingLight, 1);
  }

  // This first call also makes the photo frame and the choose button. It comes after the
  // background so that they are drawn over it.
  showPreview(kNoPhoto, res);

  auto visibilityLabel = display.newText(panel,
                                         {.text = "Zichtbaar voor:",
                                          .font = app.fonts().fontNameBold,
                                          .size = 12,
                                          .color = kBrown,
                                          .width = 160},
                                         20, 285);
  visibilityLabel->setAnchor(0, 0.5);
  engine::CheckboxSpec visibility{.sheet = "images/sheet_zichtbaar.png",
                                  .frameWidth = 275,
                                  .frameHeight = 40,
                                  .x = 20,
                                  .y = 285,
                                  .width = 272,
                                  .height = 40};
  visibility_ = engine.widgets().newCheckbox(panel, visibility);
  visibility_->setName("visibilitySwitch");
  // The label stands over the switch picture's clear top.
  panel.toFront(visibilityLabel.get());

  engine::CheckboxSpec facebook{.sheet = "images/checkbox_sheet.png",
                                .frameWidth = 48,
                                .frameHeight = 23,
                                .x = 20,
                                .y = 346,
                                .width = 30,
                                .height = 30};
  facebook_ = engine.widgets().newCheckbox(panel, facebook);
  facebook_->setName("facebookCheckbox");
  auto facebookLabel = display.newText(panel,
                                       {.text = "Ook naar Facebook posten",
                                        .font = app.fonts().fontNameRegular,
                                        .size = 12,
                                        .color = kBrown,
                                        .width = 240},
                                       60, 373);
  facebookLabel->setAnchor(0, 0.5);
}

void PostComposer::buildBox() {
  App& app = wall_.app();
  box_ = app.engine().fields().newBox(26, kBoxClosedY, 270, 65);
  box_->setFont({app.fonts().fontNameRegular, 12});
  box_->setHasBackground(false);
  box_->setEditable(true);
  box_->setTextColor(kTypedText);
  // The placeholder is ordinary text in the box, not a hint of the field, so the code that reads
  // or clears the box compares against it.
  box_->setText(kPlaceholder);
  box_->setListener([this](const engine::FieldEvent& event) { onBoxEvent(event); });
  // Not carried by the side menu, but typed text in it keeps the wall at a resume all the same.
  app.activeTextBoxes().watchTypedText(box_, kPlaceholder);
}

void PostComposer::showPreview(const std::string& picture, engine::Dir dir) {
  App& app = wall_.app();
  engine::Display& display = app.engine().display();
  engine::Group& panel = *panel_;
  auto preview = display.newImage(panel, picture, dir, kPreviewX, kPreviewY, kPreviewW, kPreviewH);
  // A picture that does not load leaves the preview as it was.
  if (!preview) return;
  preview->setName("composerPreview");
  if (preview_) {
    // The new picture takes the old one's index before the old one is removed, so a change of
    // photo does not disturb the stacking of the panel.
    if (auto at = panel.indexOf(preview_.get())) panel.insert(*at, preview);
    preview_->removeSelf();
  }
  preview_ = std::move(preview);
  // Once the frame exists, later previews reuse it together with its button.
  if (!photoFrame_) {
    photoFrame_ = display.newImage(panel, "images/masker_foto_nieuwepost.png",
                                   engine::Dir::Resource, 20, 150, 280, 100);
    if (photoFrame_) photoFrame_->setName("masker_foto_nieuwepost");
    auto button = newReleaseButton(app, panel, "images/buttons/kiezenofmaken", 145, 185, 137, 34,
                                   [this] { choosePhoto(); });
    button->setName("composerKiesFoto");
    chooseButton_ = button;
  }
  // Raised in this order, the frame covers the edges of the preview and the button lies above
  // both, where it can be tapped.
  if (photoFrame_) panel.toFront(photoFrame_.get());
  panel.toFront(chooseButton_.get());
}

void PostComposer::open() {
  if (wall_.isLeft()) return;
  App& app = wall_.app();
  const double topY = app.geometry().topY;
  // The panel is raised first and the shield after it; the other way round the panel would cover
  // the shield.
  wall_.view().toFront(panel_.get());
  // The wall's inert shield stays topmost: it takes no touch.
  if (EditingShield* shield = wall_.shield()) wall_.view().toFront(shield->rect().get());
  open_ = true;
  wall_.stash().to(panel_, {.y = topY}, kSlideMs);
  // Box and panel start from different offsets but arrive together. With topY at 0 the panel goes
  // from -500 to 0 and the box from -460 to 60, so 500 and 520 units in the same 300 ms.
  wall_.stash().to(box_, {.y = topY + kBoxOffset}, kSlideMs);
}

void PostComposer::close() {
  box_->setText(kPlaceholder);
  // A closed composer starts afresh: no later overlay brings back the photo of this post.
  photoChoice_.forget();
  // Ends the save's session, so an answer still under way no longer closes the composer or marks a
  // post as waiting. It must precede updateEditable(), which then finds no waiting post and
  // unlocks the box and the switch.
  save_->forget();
  showPreview(kNoPhoto, engine::Dir::Resource);
  updateEditable();
  open_ = false;
  wall_.stash().to(panel_, {.y = kClosedY}, kSlideMs);
  wall_.stash().to(box_, {.y = kBoxClosedY}, kSlideMs);
  // The box already holds the placeholder here, so an Ended event from the closing keyboard finds
  // text and changes nothing.
  hideKeyboard(wall_.app().engine());
}

void PostComposer::hideBoxUnderOverlay() {
  underOverlay_ = true;
  box_->setAlpha(0);
  updateEditable();
}

void PostComposer::showBoxAfterOverlay() {
  underOverlay_ = false;
  box_->setAlpha(1);
  updateEditable();
}

void PostComposer::adoptPhoto() {
  if (photoChoice_.adoptAfterOverlay())
    showPreview(photoChoice_.adoptedName(), engine::Dir::Documents);
  // Runs whether or not a photo was adopted; a different photo releases a stored post that was
  // being held.
  updateEditable();
}

void PostComposer::updateEditable() {
  const auto& waiting = save_->storedWithoutPhoto();
  // Example: a post stored without "a.jpg" is held while "a.jpg" is the adopted photo, so the box
  // is grey and the switch locked at half alpha. Adopting "b.jpg" makes the names differ and both
  // open up again. The Facebook checkbox stays free, because a photo sent again follows its
  // current state.
  holdsStoredPost_ = waiting && waiting->photo == photoChoice_.adoptedName();
  if (holdsStoredPost_ && box_->hasFocus()) hideKeyboard(wall_.app().engine());
  // Two independent reasons can block typing, so the end of an overlay does not by itself unlock a
  // held post.
  box_->setEditable(!underOverlay_ && !holdsStoredPost_);
  box_->setTextColor(holdsStoredPost_ ? kGreyFieldText : kTypedText);
  visibility_->setLocked(holdsStoredPost_);
  visibility_->setAlpha(holdsStoredPost_ ? kFixedSwitchAlpha : 1);
}

void PostComposer::leave() {
  photoChoice_.stop();
  // The destructor calls this too, so a box removed by an earlier call is passed over.
  if (box_ && !box_->isRemoved()) {
    // The listener goes first, so an event raised by the removal cannot reach this object.
    box_->setListener(nullptr);
    box_->remove();
  }
}

void PostComposer::onBoxEvent(const engine::FieldEvent& event) {
  switch (event.phase) {
    case engine::FieldPhase::Began:
      // Only the untouched placeholder is cleared; text typed earlier survives a return to the
      // box.
      if (box_->text() == kPlaceholder) box_->setText("");
      break;
    case engine::FieldPhase::Editing:
      // The limit counts bytes, not letters: an "é" takes two bytes in UTF-8, so 125 of them fill
      // the 250.
      if (box_->text().size() > kByteLimit)
        box_->setText(engine::cutToBytes(box_->text(), kByteLimit));
      break;
    case engine::FieldPhase::Ended:
      if (box_->text().empty()) box_->setText(kPlaceholder);
      break;
    case engine::FieldPhase::Submitted:
      break;
  }
}

void PostComposer::choosePhoto() {
  if (wall_.isLeft()) return;
  photoChoice_.start();
}

void PostComposer::post() {
  if (wall_.isLeft()) return;
  App& app = wall_.app();
  PostComposerSave::Post post;
  // The placeholder counts as no text, so it is not sent as the user's message.
  post.text = box_->text() == kPlaceholder ? "" : box_->text();
  const std::string& adopted = photoChoice_.adoptedName();
  // A photo counts only while its cropped square is on the phone.
  if (!adopted.empty() && doesFileExist(app.engine(), adopted, engine::Dir::Documents))
    post.photo = adopted;
  post.privately = visibility_->isOn();
  post.toFacebook = facebook_->isOn();
  // Either a text or a photo is enough. A chosen photo whose file has gone was left out above, so
  // without text it ends here as well.
  if (post.text.empty() && post.photo.empty()) {
    app.engine().alerts().showAlert("Fout", "Vul een tekst in of kies een foto", {"Ok"});
    return;
  }
  save_->send(post);
}

}  // namespace mivara
