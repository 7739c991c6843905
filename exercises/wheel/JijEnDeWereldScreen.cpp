/*
 * Builds the three tabs and shares the entry that the wheel reports as chosen. Each page build
 * drops the old wheel first, and only the third tab makes a new one, in layers: the wheel, the
 * masks, the frame picture, then the buttons and the hint. Both buttons read the chosen text at
 * the tap and check the sign-in before anything is sent. The answers arrive later and touch only
 * the engine's alerts, so they do not depend on the screen still standing.
 */
#include "exercises/wheel/JijEnDeWereldScreen.h"

#include <functional>

#include "app/App.h"
#include "app/calls/Requests.h"
#include "app/frame/PicturePage.h"
#include "app/state/ScreenIds.h"
#include "engine/platform/Facebook.h"
#include "exercises/ExerciseFrame.h"
#include "exercises/ExerciseSave.h"
#include "exercises/wheel/ExperienceList.h"

namespace mivara {

namespace {

constexpr engine::Color kBackground{199, 226, 246, 1};

}  // namespace

// The order of the tabs is the numbering that layOutPage switches on, so "bekijken" is tab 3, the
// wheel.
SceneFrameParams JijEnDeWereldScreen::frameParams() {
  SceneFrameParams p = ExerciseFrame::tabbed(
      "Jij & de wereld", {{"introductie", 79}, {"hoewerktt", 87}, {"bekijken", 62}});
  p.shield = ShieldKind::None;
  p.scroller = ExerciseFrame::firmScroller();
  p.rangeFromDragSurface = true;
  return p;
}

// The factory keeps a reference to the app, which has to outlive the registration.
void JijEnDeWereldScreen::registerWith(App& app) {
  app.engine().scenes().registerScene(screens::kJijEnDeRestVanDeWereld, [&app] {
    return std::make_unique<JijEnDeWereldScreen>(app);
  });
}

double JijEnDeWereldScreen::layOutPage(int tab, double cursor) {
  // The wheel goes with its page: its glide, tracker and snap stop.
  wheel_.reset();
  switch (tab) {
    case 1:
      return PicturePage::layOut(content(), {{"images/jijendewereld_a.png", 303, 400}}, cursor);
    case 2:
      return PicturePage::layOut(content(), {{"images/jijendewereld_b.png", 303, 303}}, cursor);
    case 3:
      return layOutWheelPage(cursor);
    default:
      return cursor;
  }
}

double JijEnDeWereldScreen::layOutWheelPage(double cursor) {
  engine::Display& display = app().engine().display();
  engine::Group& page = *content().group();
  // The wheel's own picture sits at -20, -10 inside the group, so 20, 170 puts it at 0, 160, the
  // same numbers the frame picture is placed with below.
  wheel_ = std::make_unique<ExperienceWheel>(app(), page, kWheelX, pageY(kWheelY), stash());
  // The masks leave the entries visible only between page y 180 and 460.
  for (const auto& [y, height] : {std::pair{0.0, 180.0}, std::pair{460.0, 500.0}}) {
    // At rest an entry covers page y 270 to 410, the one above ends at 170 and the one below
    // begins at 510, so exactly one shows between the masks.
    auto mask = display.newRect(page, 10, pageY(y), 330, height);
    mask->setFill(kBackground);
  }
  if (auto frame = content().placeImage("images/scrollwheel-masker.png", 0, pageY(160), 311, 335))
    wheel_->passTouchesThrough(*frame);
  content().placeImage("images/jijendewereld_c.png", 5, cursor, 303, 74);
  // The buttons stand at page y 490, inside the lower mask's 460 to 960, and so have to be made
  // after it.
  addButton("images/buttons/prikborden", "button_opslaan_prikbord", 15, 120,
            &JijEnDeWereldScreen::saveOnBoard);
  addButton("images/buttons/facebook", "button_opslaan_facebook", 180, 116,
            &JijEnDeWereldScreen::postToFacebook);
  auto hint = content().placeImage("images/swipe.png", 250, pageY(320), 34, 31);
  if (hint) {
    hint->setName("swipeHint");
    wheel_->passTouchesThrough(*hint);
  }
  // The hint may be null here; the wheel tests it before hiding it.
  wheel_->setSwipeHint(hint);
  return kPageHeight;
}

void JijEnDeWereldScreen::addButton(const std::string& stem, const std::string& name, double x,
                                    double width, void (JijEnDeWereldScreen::*onRelease)()) {
  engine::ImageButtonSpec button;
  button.defaultImage = stem + "-1.png";
  button.pressedImage = stem + "-2.png";
  button.x = x;
  button.y = pageY(490);
  button.width = width;
  button.height = 34;
  button.onRelease = [this, onRelease](engine::ImageButton&, const engine::TouchEvent&) {
    std::invoke(onRelease, *this);
  };
  app().engine().widgets().newImageButton(*content().group(), button)->setName(name);
}

// Entries count from 1 and the list from 0. Without a wheel the first entry is taken, and a number
// past the end of the list gives an empty text.
std::string JijEnDeWereldScreen::chosenText() const {
  const auto& entries = ExperienceList::all();
  const std::size_t chosen = wheel_ ? wheel_->chosenEntry() : 1;
  return chosen <= entries.size() ? ExperienceList::forSharing(entries[chosen - 1]) : "";
}

void JijEnDeWereldScreen::saveOnBoard() {
  const std::string text = chosenText();
  engine::Alerts& alerts = app().engine().alerts();
  if (!app().profiel().signedIn()) {
    alerts.showAlert(kSignInTitle, kSignInToPost, {"Ok"});
    return;
  }
  // Not the screen's request: its alert shows wherever the user is when the answer comes.
  // Only a stored post is confirmed; the user can save again after any other outcome.
  app().requests().sendForReply(
      Call::AddJijEnDeWereld, {{"description", text}, {"privately", 1}},
      [&alerts](const ServerReply& reply) {
        if (ExerciseSave::isStored(reply)) {
          alerts.showAlert(kSavedTitle, kSaved, {"Ok"});
        } else if (reply.kind == ServerReply::Kind::Refused && !reply.message.empty()) {
          // A refusal that brings its own message shows that message; one without, like every
          // other failure, gets the general text below.
          alerts.showAlert(kFailedTitle, reply.message, {"Ok"});
        } else {
          alerts.showAlert(kFailedTitle, kNotSaved, {"Ok"});
        }
      });
}

void JijEnDeWereldScreen::postToFacebook() {
  const std::string text = chosenText();
  engine::Alerts& alerts = app().engine().alerts();
  if (!app().profiel().signedIn()) {
    alerts.showAlert(kSignInTitle, kSignInToSave, {"Ok"});
    return;
  }
  const Settings& settings = app().settings();
  engine::Facebook* facebook = app().engine().facebook();
  // Posting needs both an app id and a Facebook service from the platform; either one lacking ends
  // it before the login.
  if (settings.facebookAppId.empty() || !facebook) {
    alerts.showAlert(kFailedTitle, kNoFacebook, {"Ok"});
    return;
  }
  // Everything the post needs is taken now; the events that follow only show alerts.
  const engine::FacebookFields fields = {{"name", "Mivara:"},
                                         {"description", "\"" + text + "\""},
                                         {"message", ""},
                                         {"picture", settings.logoUrl},
                                         {"link", settings.webPageUrl}};
  // The post is sent from inside the login's callback, because it may only follow a successful
  // login. The fields are captured by value, since the local ones are gone by the time a late
  // answer comes.
  facebook->login(settings.facebookAppId, {"publish_stream"},
                  [facebook, fields, &alerts](engine::FacebookLogin outcome) {
                    // Any other outcome ends here without an alert, and nothing is posted.
                    if (outcome != engine::FacebookLogin::LoggedIn) return;
                    facebook->request("me/feed", "POST", fields, std::nullopt,
                                      [&alerts](const engine::FacebookAnswer& answer) {
                                        if (answer.isError) {
                                          alerts.showAlert(kFailedTitle, kNotPosted, {"Ok"});
                                        } else {
                                          alerts.showAlert(kSavedTitle, kPosted, {"Ok"});
                                        }
                                      });
                  });
}

}  // namespace mivara
