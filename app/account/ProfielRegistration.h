#pragma once

#include <memory>
#include <string>

#include "app/account/ProfielRegistrationCheck.h"
#include "app/frame/SceneFrameTicket.h"
#include "app/state/ScreenIds.h"
#include "engine/core/Handle.h"

namespace mivara {

class App;
class SceneRequests;
struct SessionPair;

// The registration of the sign-in screen: the checks, "insertuser", the new session and the
// account row, the upload of the chosen photo, and the move to the own-profile screen.
// Work that runs on after the screen is gone (the upload, the timer of the move) holds only
// the app and the screen's ticket, so it never reaches a left screen.
class ProfielRegistration {
 public:
  static constexpr const char* kAfterRegistration = screens::kProfielIngelogd;
  static constexpr double kMoveDelayMs = 450;
  static constexpr double kFadeMs = 200;

  ProfielRegistration(App& app, SceneRequests& requests) : app_(app), requests_(requests) {}

  // The press of "aanmelden": the first check that fails is shown and nothing is sent;
  // otherwise the request goes out. adoptedPicture is the photo the screen shows, "" for none.
  // A press while an earlier registration is still on its way does nothing, so no second
  // account is asked for.
  void submit(const RegistrationInput& input, const std::string& adoptedPicture,
              SceneFrameTicket ticket);
  // From the press until the move to the own profile (or the screen is left).
  bool isBusy() const { return request_.pending() || upload_.pending() || move_->pending(); }

 private:
  void accepted(const SessionPair& pair, const RegistrationInput& input,
                const std::string& adoptedPicture, const SceneFrameTicket& ticket);
  // Opens the own-profile screen after the delay, while the sign-in screen is still shown.
  static engine::Handle moveOnLater(App& app, SceneFrameTicket ticket);
  void alert(const std::string& title, const std::string& message);

  App& app_;
  SceneRequests& requests_;
  engine::Handle request_;
  engine::Handle upload_;
  // The timer of the move; the upload's handler, which may outlive this, sets it while it can.
  std::shared_ptr<engine::Handle> move_ = std::make_shared<engine::Handle>();
};

}  // namespace mivara
