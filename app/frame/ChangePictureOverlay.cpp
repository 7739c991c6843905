#include "app/frame/ChangePictureOverlay.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "engine/data/Files.h"

namespace mivara {

namespace {

const engine::Color kBackground{80, 80, 80};
const engine::Color kMask{0, 0, 0, 100.0 / 255.0};
const engine::Color kFrameOutline{0, 0, 0};

// The factor that fits a picture of w x h into the visible area, never above 1: a camera's
// photo, loaded at a unit a pixel, would otherwise start with the frame on a sliver of it.
double fitToVisibleArea(double w, double h, double screenWidth, double screenHeight) {
  return std::min({1.0, screenWidth / w, screenHeight / h});
}

}  // namespace

void ChangePictureOverlay::registerWith(App& app) {
  app.engine().input().setMultitouch(true);
  app.engine().scenes().registerScene(
      kId, [&app] { return std::make_unique<ChangePictureOverlay>(app); });
}

ChangePictureOverlay::ChangePictureOverlay(App& app)
    : app_(app),
      frame_(app.geometry().leftX, app.geometry().topY, app.geometry().screenWidth),
      stash_(app.engine().loop()) {}

ChangePictureOverlay::~ChangePictureOverlay() {
  // An overlay freed without being left (the app shutting down) takes its buttons along.
  if (useButton_) useButton_->removeSelf();
  if (cancelButton_) cancelButton_->removeSelf();
}

void ChangePictureOverlay::buildScreen(const engine::SceneParams& params) {
  if (auto it = params.find("bestand"); it != params.end()) bestand_ = it->second;
  auto& display = app_.engine().display();
  auto background = display.newRect(view(), app_.geometry().leftX, app_.geometry().topY,
                                    app_.geometry().screenWidth, app_.geometry().screenHeight);
  background->setFill(kBackground);
  background->setName("changepicture_achtergrond");
  buildPicture();
  buildMask();
  auto outline =
      display.newRoundedRect(view(), frame_.left(), frame_.top(), frame_.side(), frame_.side(), 2);
  outline->clearFill();
  outline->setStroke(kFrameOutline, 1);
  outline->setName("changepicture_kader");
  buildButtons();
}

void ChangePictureOverlay::buildPicture() {
  // Only a plain file name from the caller is read, and only from the temporary directory.
  if (!engine::isSafeFileName(bestand_)) return;
  picture_ = app_.engine().display().newImage(view(), bestand_, engine::Dir::Temporary, 0, 0);
  if (!picture_) return;
  picture_->setName(kPictureName);
  // The scale rules below and the clamp measure the fitted size.
  const double fit = fitToVisibleArea(picture_->width(), picture_->height(),
                                      app_.geometry().screenWidth, app_.geometry().screenHeight);
  picture_->setSize(picture_->width() * fit, picture_->height() * fit);
  const double w = picture_->width(), h = picture_->height();
  const double start = frame_.startScale(w, h);
  picture_->setAnchor(0.5, 0.5);
  picture_->setScale(start, start);
  picture_->setPosition(frame_.centre().x, frame_.centre().y);
  gestures_ = std::make_unique<ChangePictureOverlayGestures>(
      app_.engine().input(), stash_, picture_, frame_, frame_.minimumScale(w, h));
  picture_->setTouchListener(
      [this](const engine::TouchEvent& event) { return gestures_->onTouch(event); });
}

void ChangePictureOverlay::buildMask() {
  auto& display = app_.engine().display();
  const double x = app_.geometry().leftX, y = app_.geometry().topY, s = frame_.side();
  const engine::Bounds pieces[] = {
      {x, y, x + app_.geometry().screenWidth, y + 100, false},
      {x, y + 100, x + 10, y + 100 + s, false},
      {x + 10 + s, y + 100, x + 20 + s, y + 100 + s, false},
      {x, y + 100 + s, x + app_.geometry().screenWidth, y + 100 + s + app_.geometry().screenHeight,
       false},
  };
  for (const auto& p : pieces) {
    auto rect = display.newRect(view(), p.xMin, p.yMin, p.width(), p.height());
    rect->setFill(kMask);
    rect->setName("changepicture_masker");
  }
}

void ChangePictureOverlay::buildButtons() {
  engine::Engine& platform = app_.engine();
  rotateButton_ = platform.display().newImage(
      view(), "images/button_roteren.png", engine::Dir::Resource,
      app_.geometry().leftX + app_.geometry().screenWidth - 100,
      app_.geometry().topY + app_.geometry().screenHeight - 40, 100, 37);
  if (rotateButton_) {
    rotateButton_->setName("button_roteren");
    rotateButton_->setTapListener([this](const engine::TapEvent&) { return rotate(); });
    // Its touches stay with it: quick presses on it must not reach the picture beneath as a
    // drag or a double tap.
    rotateButton_->setTouchListener([](const engine::TouchEvent&) { return true; });
  }
  // Above everything the app draws, the side menu included.
  auto& stage = platform.display().stage();
  engine::ImageButtonSpec use;
  use.defaultImage = "images/buttons/gebruiken-1.png";
  use.pressedImage = "images/buttons/gebruiken-2.png";
  use.x = app_.geometry().leftX + app_.geometry().screenWidth - 105;
  use.y = app_.geometry().topY + 10;
  use.width = 98;
  use.height = 34;
  use.onRelease = [this](engine::ImageButton&, const engine::TouchEvent&) { this->use(); };
  useButton_ = platform.widgets().newImageButton(stage, use);
  useButton_->setName("buttons/gebruiken");
  engine::ImageButtonSpec cancel;
  cancel.defaultImage = "images/buttons/annuleren-1.png";
  cancel.pressedImage = "images/buttons/annuleren-2.png";
  cancel.x = app_.geometry().leftX + 5;
  cancel.y = app_.geometry().topY + 10;
  cancel.width = 97;
  cancel.height = 34;
  cancel.onRelease = [this](engine::ImageButton&, const engine::TouchEvent&) { this->cancel(); };
  cancelButton_ = platform.widgets().newImageButton(stage, cancel);
  cancelButton_->setName("buttons/annuleren");
}

bool ChangePictureOverlay::rotate() {
  if (picture_) picture_->setRotation(std::fmod(picture_->rotation() + 90, 360));
  return true;
}

void ChangePictureOverlay::use() {
  // Saved once: a second press before the overlay has gone adds nothing. Without a picture
  // there is nothing to save, and an empty square must not become the user's photo.
  if (!saved_ && picture_) {
    saved_ = true;
    const auto file = app_.engine().directories().file(bestand_, engine::Dir::Documents);
    app_.engine().captureJpeg(frame_.region(), file);
  }
  // Closing frees this overlay: it is the last thing done here.
  app_.engine().scenes().hideOverlay(engine::SceneEffect::None);
}

void ChangePictureOverlay::cancel() {
  // Closing frees this overlay: nothing of it is touched afterwards.
  engine::Engine& platform = app_.engine();
  if (engine::isSafeFileName(bestand_)) {
    engine::removeFile(bestand_, engine::Dir::Temporary, platform.directories());
  }
  platform.scenes().hideOverlay(engine::SceneEffect::None);
  platform.indicator().hide();
}

void ChangePictureOverlay::enterScreen() {
  // As every screen: the screen shown before the caller goes; the caller itself is current
  // and stays built beneath.
  auto& scenes = app_.engine().scenes();
  const std::string previous = scenes.previousScene();
  if (!previous.empty()) scenes.removeScene(previous);
}

void ChangePictureOverlay::leaveScreen() {
  stash_.cancelAllTimersScene();
  stash_.cancelAllTransitionsScene();
  if (rotateButton_) {
    rotateButton_->setTapListener(nullptr);
    rotateButton_->setTouchListener(nullptr);
  }
  if (picture_) picture_->setTouchListener(nullptr);
  if (gestures_) gestures_->release();
  if (useButton_) useButton_->removeSelf();
  if (cancelButton_) cancelButton_->removeSelf();
}

}  // namespace mivara
