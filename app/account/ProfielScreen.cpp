#include "app/account/ProfielScreen.h"

#include "app/App.h"
#include "app/account/Session.h"
#include "app/calls/PictureName.h"
#include "app/calls/Requests.h"
#include "app/state/ScreenIds.h"
#include "engine/platform/Browser.h"

namespace mivara {

namespace {

constexpr double kFieldX = 152;
constexpr double kFieldW = 130;
constexpr double kFieldH = 20;
constexpr std::size_t kByteLimit = 250;

// The photo and what lies over it, in page coordinates.
constexpr double kPhotoX = 142, kPhotoY = 867, kPhotoSide = 118;
constexpr double kMaskX = 140, kMaskY = 865, kMaskW = 124, kMaskH = 122;

PhotoChoiceCaller photoCaller(App& app) {
  PhotoChoiceCaller caller;
  caller.makeName = [&app] { return profilePictureName(app.engine().clock()); };
  caller.modalOverlay = true;
  caller.adoption = PhotoAdoption::CropSaved;
  return caller;
}

}  // namespace

SceneFrameParams ProfielScreen::frameParams() {
  SceneFrameParams p;
  p.header = HeaderControl::MenuButton;
  p.title = "Profiel";
  p.contentTop = 60;
  // The sign-in screen leaves the app-wide timers and animations running.
  p.appWideCancel = false;
  p.pageToGo = PageToGoValue::OwnId;
  p.resetsResumeNewPost = true;
  p.follower = FollowerParams{.hideLine = 35,
                              .dimLine = 44,
                              .startDelayMs = 600,
                              .parksHiddenFields = true,
                              .pausesWhileEditing = true};
  p.editShift = {.kind = ShiftKind::Group, .durationMs = 200, .backMs = 200};
  p.shield = ShieldKind::OwnHandler;
  p.sceneRequests = true;
  p.overlayHandlers = true;
  p.scroller.friction = 0.8;
  p.scroller.edgeDivisor = 2;
  p.scroller.menuClosingTouch = false;
  p.scroller.fieldsFollow = FieldsFollow::Drag;
  return p;
}

ProfielScreen::ProfielScreen(App& app)
    : SceneFrame(app, frameParams()),
      photoChoice_(app, photoCaller(app)),
      registration_(app, *requests()) {}

ProfielScreen::~ProfielScreen() = default;

void ProfielScreen::addPageField(const std::string& name, double y, bool secure, double shift,
                                 const std::string& hiddenAtOnce) {
  FieldSpec props;
  props.name = name;
  props.x = kFieldX;
  props.y = pageY(y);
  props.width = kFieldW;
  props.height = kFieldH;
  props.secure = secure;
  props.keyboard = secure ? engine::InputType::Default : engine::InputType::Email;
  props.byteLimit = kByteLimit;
  props.shift = shift;
  if (!hiddenAtOnce.empty()) props.hiddenAtOnce = {hiddenAtOnce};
  props.alpha = 0;
  props.textColor = kGreyFieldText;
  // The block pictures draw the boxes.
  props.hasBackground = false;
  addField(props);
}

std::shared_ptr<engine::ImageButton> ProfielScreen::addButton(const std::string& stem, double left,
                                                              double centreY, double width,
                                                              double height,
                                                              void (ProfielScreen::*onRelease)()) {
  engine::ImageButtonSpec props;
  props.defaultImage = "images/buttons/" + stem + "-1.png";
  props.pressedImage = "images/buttons/" + stem + "-2.png";
  props.x = left;
  props.y = pageY(centreY) - height / 2;
  props.width = width;
  props.height = height;
  props.onRelease = [this, onRelease](engine::ImageButton&, const engine::TouchEvent&) {
    if (!isLeft()) (this->*onRelease)();
  };
  auto button = app().engine().widgets().newImageButton(*content().group(), props);
  button->setName("buttons/" + stem);
  return button;
}

void ProfielScreen::addForgottenPasswordZone() {
  auto zone = app().engine().display().newRect(*content().group(), 30, pageY(545), 140, 20);
  zone->setAlpha(0);
  zone->setHitTestable(true);
  zone->setName("wachtwoordvergeten");
  App& app = this->app();
  zone->setTapListener([&app](const engine::TapEvent&) {
    if (engine::Browser* browser = app.engine().browser())
      browser->openURL(app.requests().address("wachtwoordvergeten.php"));
    return true;
  });
}

void ProfielScreen::addPhotoPlaceholder() {
  placeholder_ =
      content().placeImage("images/profiel_geenfoto.png", kMaskX, pageY(kMaskY), kMaskW, kMaskH);
  if (!placeholder_) return;
  placeholder_->setName("profiel_geenfoto");
  placeholder_->setTapListener([this](const engine::TapEvent&) { return photoTapped(); });
}

double ProfielScreen::layOutPage(int, double cursor) {
  // The introduction.
  content().placeImage("images/pilot_profiel.png", 10, cursor, 300, 279);
  cursor += 300;
  // The sign-in block.
  content().placeImage("images/profiel_blok_1.png", 17, cursor, 280, 222);
  cursor += 242;
  addPageField("login_email", 438, false, -380);
  addPageField("login_wachtwoord", 481, true, -380);
  addForgottenPasswordZone();
  addButton("inloggen", 200, 555, 87, 34, &ProfielScreen::signIn);
  // The registration block.
  content().placeImage("images/profiel_blok_2.png", 17, cursor, 280, 455);
  cursor += 475;
  addPageField("gebruikersnaam", 705, false, -650);
  addPageField("emailadres", 745, false, -690, "gebruikersnaam");
  addPageField("wachtwoord", 785, true, -730, "emailadres");
  addPageField("wachtwoord2", 825, true, -770, "wachtwoord");
  addPhotoPlaceholder();
  content().addSpacer(0, 20, 100);
  addButton("aanmelden", 184, 1029, 103, 34, &ProfielScreen::registerAccount);
  return cursor;
}

void ProfielScreen::afterBuild(const engine::SceneParams&) {
  // The fields come in after the page: app-wide, as the other build-time work of this screen.
  App& app = this->app();
  for (std::size_t i = 0; i < fields().size(); ++i) {
    std::weak_ptr<engine::NativeField> field = fields().at(i).field;
    app.stash().keepTimer(app.engine().loop().after(kFieldFadeDelayMs, [&app, field] {
      app.stash().keepTransition(
          app.engine().loop().animations().to(field, {.alpha = 1}, kFieldFadeMs));
    }));
  }
}

void ProfielScreen::afterLeave() {
  photoChoice_.stop();
}

std::string ProfielScreen::textOf(const std::string& name) const {
  const PageField* field = fields().find(name);
  return field ? field->field->text() : std::string();
}

bool ProfielScreen::photoTapped() {
  if (!isLeft()) photoChoice_.start();
  return true;
}

void ProfielScreen::onOverlayOpened() {
  parkFieldsUnderOverlay();
}

void ProfielScreen::onOverlayClosed() {
  restoreFieldsAfterOverlay();
  if (photoChoice_.adoptAfterOverlay()) showAdoptedPhoto();
}

void ProfielScreen::showAdoptedPhoto() {
  auto& display = app().engine().display();
  engine::Group& page = *content().group();
  auto photo = display.newImage(page, photoChoice_.adoptedName(), engine::Dir::Documents, kPhotoX,
                                pageY(kPhotoY), kPhotoSide, kPhotoSide);
  if (!photo) return;
  photo->setName("profiel_foto");
  if (placeholder_) {
    placeholder_->removeSelf();
    placeholder_.reset();
  }
  // The mask lies over the newest photo and takes over the placeholder's tap.
  if (!mask_) {
    mask_ =
        content().placeImage("images/profiel_fotomask.png", kMaskX, pageY(kMaskY), kMaskW, kMaskH);
    if (!mask_) return;
    mask_->setName("profiel_fotomask");
    mask_->setTapListener([this](const engine::TapEvent&) { return photoTapped(); });
  }
  page.toFront(mask_.get());
}

void ProfielScreen::signIn() {
  const std::string email = textOf("login_email");
  const std::string password = textOf("login_wachtwoord");
  if (email.empty() || password.empty()) {
    app().engine().alerts().showAlert("Inloggen", "Vul zowel je e-mailadres als je wachtwoord in",
                                      {"OK"});
    return;
  }
  app().nav().pageToGo = screens::kMoodwall;
  // The address goes as typed; the session check keeps it with the digest.
  app().session().checkUserLogin(email, Requests::passwordDigest(password));
}

void ProfielScreen::registerAccount() {
  registration_.submit(
      {textOf("gebruikersnaam"), textOf("emailadres"), textOf("wachtwoord"), textOf("wachtwoord2")},
      photoChoice_.adoptedName(), ticket());
}

}  // namespace mivara
