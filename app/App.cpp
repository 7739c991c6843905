#include "app/App.h"

#include "app/Navigation.h"
#include "app/Requests.h"
#include "app/ScreenRegistry.h"
#include "app/Session.h"
#include "app/SideMenu.h"
#include "community/ExerciseType.h"
#include "community/ReactionKind.h"

namespace mivara {

App::App(engine::Engine& engine, Settings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      requests_(std::make_unique<Requests>(*this)),
      session_(std::make_unique<Session>(*this)),
      navigation_(std::make_unique<Navigation>(*this)),
      menu_(std::make_unique<SideMenu>(*this)) {}

App::~App() {
  // Nothing of the app may run once it is gone.
  engine_.setAppEventListener(nullptr);
  cancelAllTimers();
  cancelAllTransitions();
}

void App::setGeometry() {
  const auto& v = engine_.viewport();
  topY = v.topY();
  leftX = v.leftX();
  rightX = v.rightX();
  bottomY = v.bottomY();
  screenWidth = rightX - leftX;
  screenHeight = bottomY - topY;
  subNavY = topY + 45;
}

void App::clearSessionState() {
  profiel_Aangemeld = 0;
  profiel_UserId.clear();
  profiel_Username.clear();
  profiel_Email.clear();
  profiel_Password.clear();
  profiel_SessieId.clear();
  profiel_UniqueUserId.clear();
  profiel_Foto.clear();
  profiel_Bio.clear();
  profiel_ActiveBackground = "1";
}

void App::cancelAllTimers() {
  for (auto& h : timerStash) h.cancel();
  timerStash.clear();
}

void App::cancelAllTransitions() {
  for (auto& h : transitionStash) h.cancel();
  transitionStash.clear();
}

void App::preloadFeedPictures() {
  // The app's own pictures a feed page can show are decoded off the loop before a page needs
  // them, so no page waits for one.
  std::vector<std::string> pictures{"images/post_groot.png", "images/moodwall_laden.png"};
  for (ReactionKind::Id kind : ReactionKind::cardIconOrder())
    pictures.emplace_back(ReactionKind::of(kind).cardIcon);
  for (int n = 1; n <= ExerciseType::kCount; ++n) {
    pictures.push_back(ExerciseType::promoPicture(n));
    if (const auto type = ExerciseType::byType(n)) pictures.push_back(type->cardPicture());
  }
  engine::Display& display = engine_.display();
  display.images().preload(pictures, engine::Dir::Resource, display.usesDoubleImages());
}

void App::start() {
  // 1. The screen stays on and uncluttered while the app runs.
  engine_.device().setStatusBarHidden(true);
  engine_.device().setIdleTimerEnabled(false);
  // 2.
  setGeometry();
  preloadFeedPictures();
  // 3. Every address is `hostname` followed directly by a path, so it ends with a slash.
  hostname = settings_.hostname;
  if (hostname.empty() || hostname.back() != '/') hostname.push_back('/');
  pageToGo = "prikbord";
  activePopup = "";
  resumeNewPost = 0;
  // 4.
  fontNameRegular = "FS Me";
  fontNameBold = "FSMe-Bold";
  fontNameBoldItalic = "FSMe-BoldItalic";
  fontTextObject = {fontNameRegular, 13};
  const bool apple = engine_.device().model().rfind("iP", 0) == 0;
  textFieldPositionCorrection = apple ? 0 : -15;
  textFieldHeightCorrection = apple ? 0 : 20;
  // The corrections make room for the padding other phones' fields keep inside their frame; the
  // emulated fields keep the same padding, so typed text sits where the page's frame is drawn.
  engine_.fields().setLineInsets(-textFieldPositionCorrection,
                                 textFieldHeightCorrection + textFieldPositionCorrection);
  // 5.
  session_->openStore();
  // 6.
  engine_.setAppEventListener([this](engine::AppEvent e) { onAppEvent(e); });
  // 7.
  clearSessionState();
  // 8.
  activeTextBoxes.clear();
  timerStash.clear();
  transitionStash.clear();
  // 9. The backdrop covers the whole visible area, bars included, and never moves.
  auto& display = engine_.display();
  backdrop_ = display.newRect(display.stage(), leftX, topY, screenWidth, screenHeight);
  backdrop_->setFill({50, 50, 50});
  backdrop_->setName("backdrop");
  // 10.
  menuGroup = display.newGroup(display.stage());
  menuGroup->setName("menuGroup");
  menu_->loadMenu(*menuGroup);
  // 11. Bottom to top: backdrop, every screen and overlay, the side menu.
  display.stage().add(engine_.scenes().layer());
  display.stage().toFront(menuGroup.get());
  registerScreens(*this);

  engine_.raise(engine::AppEvent::Start);
}

void App::onAppEvent(engine::AppEvent event) {
  switch (event) {
    case engine::AppEvent::Start:
      session_->checkUser();
      break;
    case engine::AppEvent::Resume:
      if (resumeNewPost == 0) pageToGo = "prikbord";
      resumeNewPost = 0;
      session_->checkUser();
      break;
    case engine::AppEvent::Exit:
      db.close();
      break;
    case engine::AppEvent::Suspend:
      break;
  }
}

}  // namespace mivara
