/*
 * Builds the signed-in user's profile page with two tabs, an editable form with a photo and a page
 * of statistics. The form's fields come from one table of positions, first texts and edit shifts.
 * A tap in the photo area starts the photo choice, and when its overlay closes an adopted crop
 * replaces the picture shown. Saving reads the fields by name and hands their texts to the update,
 * which gets the new photo's name through a callback.
 */
#include "app/account/ProfielIngelogdScreen.h"

#include "app/App.h"
#include "app/account/ServicePageZone.h"
#include "app/calls/PictureName.h"
#include "app/frame/Helpers.h"

namespace mivara {

namespace {

constexpr const char* kBackground = "images/background_profiel.png";
constexpr double kBackgroundX = 17, kBackgroundW = 280, kBackgroundH = 459;
constexpr double kCursorAfterBackground = 479;

// What a field of tab 1 takes: an e-mail keyboard, several lines, or a masked password.
enum class Entry { Email, Lines, Secret };

// A field of tab 1 at its page place, with its edit shift and the fields it hides at once.
struct FieldRow {
  const char* name;
  Entry entry;
  struct {
    double x, y, width, height;
  } box;
  // The session value it starts with; none for the new password.
  const std::string SessionState::*firstText;
  double shift;
  std::vector<std::string> hiddenAtOnce;
};

// Built once on first use and shared by later page builds. It can be static because `firstText`
// points to a member, not to a value; the account's current text is read at layout.
const std::vector<FieldRow>& fieldRows() {
  using S = SessionState;
  // Each shift brings its field to about the same height: 112 - 30 = 82 for the first, 454 - 360 =
  // 94 for the last. A new or moved row needs a shift that fits. The hidden fields are ones that
  // end up above the edited one: with `emailadres` in use, `gebruikersnaam` would stand at 112 -
  // 70 = 42.
  static const std::vector<FieldRow> rows = {
      {"gebruikersnaam", Entry::Email, {155, 112, 130, 20}, &S::profiel_Username, -30, {}},
      {"emailadres", Entry::Email, {155, 156, 130, 20}, &S::profiel_Email, -70, {"gebruikersnaam"}},
      {"bio",
       Entry::Lines,
       {152, 196, 130, 95},
       &S::profiel_Bio,
       -110,
       {"gebruikersnaam", "emailadres"}},
      {"wachtwoord", Entry::Secret, {155, 408, 130, 20}, nullptr, -310, {"bio", "emailadres"}},
      {"wachtwoord2", Entry::Secret, {155, 454, 130, 20}, nullptr, -360, {"wachtwoord"}},
  };
  return rows;
}

PhotoChoiceCaller photoCaller(App& app) {
  PhotoChoiceCaller caller;
  caller.makeName = [&app] { return profilePictureName(app.engine().clock()); };
  // The crop overlay lets the touches its controls do not take reach this page.
  caller.modalOverlay = false;
  caller.adoption = PhotoAdoption::CropSaved;
  return caller;
}

}  // namespace

// Runs while the base class is being initialized, before the screen's own members exist, so it
// must not use them.
SceneFrameParams ProfielIngelogdScreen::frameParams() {
  SceneFrameParams p;
  p.header = HeaderControl::MenuButton;
  p.title = "Jouw profiel";
  p.tabs = {{"profielwijzigen", 100}, {"statistieken", 84}};
  p.tabHandler.keepsTab = true;
  p.contentTop = 90;
  p.appWideCancel = true;
  p.pageToGo = PageToGoValue::OwnId;
  p.resetsResumeNewPost = true;
  p.follower = FollowerParams{.hideLine = 65,
                              .dimLine = 74,
                              .startDelayMs = 600,
                              .parksHiddenFields = true,
                              .pausesWhileEditing = true};
  p.editShift = {.kind = ShiftKind::Object, .durationMs = 200, .backMs = 200};
  p.shield = ShieldKind::OwnHandler;
  // The constructor dereferences `requests()` for the update, so this page cannot do without its
  // request set.
  p.sceneRequests = true;
  // The crop is adopted in `onOverlayClosed`, so the photo choice depends on these handlers.
  p.overlayHandlers = true;
  p.scroller = {.friction = 0.8,
                .edgeDivisor = 2,
                .menuClosingTouch = false,
                .fieldsFollow = FieldsFollow::Drag};
  return p;
}

// The factory keeps a reference to `app`, which must outlive every use of the registration.
void ProfielIngelogdScreen::registerWith(App& app) {
  app.engine().scenes().registerScene(
      kId, [&app] { return std::make_unique<ProfielIngelogdScreen>(app); });
}

// The photo name goes in as a callback because no photo has been chosen at construction.
ProfielIngelogdScreen::ProfielIngelogdScreen(App& app)
    : SceneFrame(app, frameParams()),
      photoChoice_(app, photoCaller(app)),
      update_(app, *requests(), [this] { return newPhoto(); }),
      stats_(*this) {}

ProfielIngelogdScreen::~ProfielIngelogdScreen() = default;

double ProfielIngelogdScreen::layOutPage(int tab, double cursor) {
  // Dropped before either tab is laid out: this cancels a download still running for the old area,
  // and leaves `photo_` null on the statistics tab.
  photo_.reset();
  if (tab == ProfielStatsPage::kTab) return stats_.layOut(cursor);
  return layOutProfilePage(cursor);
}

double ProfielIngelogdScreen::layOutProfilePage(double cursor) {
  content().placeImage(kBackground, kBackgroundX, cursor, kBackgroundW, kBackgroundH, true);
  // The step is the picture's height of 459 plus 20 more, so a cursor of 90 becomes 569.
  cursor += kCursorAfterBackground;
  addCancellationZone();
  content().addSpacer(0, 20, 70);
  const SessionState& account = app().profiel();
  for (const FieldRow& row : fieldRows()) {
    FieldSpec props;
    props.name = row.name;
    props.kind = row.entry == Entry::Lines ? engine::FieldKind::Box : engine::FieldKind::Field;
    props.x = row.box.x;
    props.y = pageY(row.box.y);
    props.width = row.box.width;
    props.height = row.box.height;
    props.secure = row.entry == Entry::Secret;
    props.keyboard =
        row.entry == Entry::Email ? engine::InputType::Email : engine::InputType::Default;
    // The password rows have a null pointer here and start empty; testing it first is what makes
    // the member access valid.
    if (row.firstText) props.firstText = account.*row.firstText;
    props.byteLimit = kByteLimit;
    props.shift = row.shift;
    props.hiddenAtOnce = row.hiddenAtOnce;
    props.alpha = 0;
    props.textColor = kGreyFieldText;
    // The background picture draws the boxes.
    props.hasBackground = false;
    addField(props);
  }
  addSaveButton();
  photo_ = std::make_unique<OwnProfilePhoto>(OwnProfilePhotoPlace{
      app(), content(), pageCoordinates(), requests(), ticket(), [this] { choosePhoto(); }});
  photo_->layOut(account.profiel_Foto);
  return cursor;
}

void ProfielIngelogdScreen::addSaveButton() {
  engine::ImageButtonSpec props;
  props.defaultImage = "images/buttons/opslaan-1.png";
  props.pressedImage = "images/buttons/opslaan-2.png";
  props.x = 200;
  // 523 is the button's middle, so half its height of 34 comes off to give the top edge, 17
  // higher.
  props.y = pageY(523) - 34.0 / 2;
  props.width = 85;
  props.height = 34;
  props.onRelease = [this](engine::ImageButton&, const engine::TouchEvent&) {
    // A release can still arrive once the page has been left; it must not send the form then.
    if (!isLeft()) save();
  };
  auto button = app().engine().widgets().newImageButton(*content().group(), props);
  button->setName("buttons/opslaan");
  ContentGroup::keepPosition(*button);
}

void ProfielIngelogdScreen::addCancellationZone() {
  addServicePageZone(app(), *content().group(), 30, pageY(510), 100, 30, "uitschrijven",
                     "uitschrijven.php");
}

void ProfielIngelogdScreen::afterLeave() {
  photoChoice_.stop();
}

// A name without a field gives an empty text, so a misspelled name goes unnoticed instead of
// failing.
std::string ProfielIngelogdScreen::textOf(const std::string& name) const {
  const PageField* field = fields().find(name);
  return field ? field->field->text() : std::string();
}

std::string ProfielIngelogdScreen::newPhoto() const {
  // The last photo whose crop was used, not the latest name: a later choice that was cancelled
  // leaves the cropped photo showing, and the save must send what shows.
  const std::string& name = photoChoice_.adoptedName();
  // The file is checked as well as the name, since a crop that is gone from the documents
  // directory cannot be sent. The empty result stands for no new photo.
  if (name.empty() || !doesFileExist(app().engine(), name, engine::Dir::Documents)) return "";
  return name;
}

void ProfielIngelogdScreen::choosePhoto() {
  if (!isLeft()) photoChoice_.start();
}

// Paired with the restore in `onOverlayClosed`; a change to one needs the matching change to the
// other.
void ProfielIngelogdScreen::onOverlayOpened() {
  parkFieldsUnderOverlay();
}

void ProfielIngelogdScreen::onOverlayClosed() {
  restoreFieldsAfterOverlay();
  // `adoptAfterOverlay` is called before `photo_` is tested, so the choice is settled even when no
  // photo area exists to show it. Swapping the two conditions would skip the adoption in that
  // case.
  if (photoChoice_.adoptAfterOverlay() && photo_) photo_->showCropped(photoChoice_.adoptedName());
}

// The texts are passed by position: user name, e-mail address, bio, password, repeated password.
// Exchanging two would still compile. The photo is not among them, as the update gets it from
// `newPhoto`.
void ProfielIngelogdScreen::save() {
  update_.submit({textOf("gebruikersnaam"), textOf("emailadres"), textOf("bio"),
                  textOf("wachtwoord"), textOf("wachtwoord2")},
                 ticket());
}

}  // namespace mivara
