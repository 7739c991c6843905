#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/account/ProfielUpdateCheck.h"
#include "app/frame/SceneFrameTicket.h"
#include "engine/core/Handle.h"

namespace mivara {

class App;
class SceneRequests;
struct SessionPair;

// The save of the own-profile page: the checks, "updateuser", the new session and the account
// row through the session, and the upload of a new photo. "Opgeslagen" shows only once
// everything the press asked for has arrived.
//
// A press while a save or its upload is on its way does nothing. When the service took the
// update but the photo did not arrive, the user is told, and the next press with the same
// texts sends the photo alone: the update itself is not asked for twice.
class ProfielUpdate {
 public:
  // newPhoto gives, when the answer comes, the name of the photo to send with it: the last
  // photo whose crop was used, where it lies in the documents directory, else "".
  ProfielUpdate(App& app, SceneRequests& requests, std::function<std::string()> newPhoto)
      : app_(app), requests_(requests), newPhoto_(std::move(newPhoto)) {}

  void submit(const ProfielUpdateInput& input, SceneFrameTicket ticket);
  bool isBusy() const { return request_.pending() || upload_.pending(); }

 private:
  // What a press sends: the texts and the password digest, as "updateuser" carries them.
  struct Form {
    std::string username, email, password, bio;
    bool operator==(const Form&) const = default;
  };
  // An update the service took whose photo did not arrive.
  struct PhotoStillToSend {
    Form form;
    std::string photo;
  };

  Form formOf(const ProfielUpdateInput& input) const;
  void send(const Form& form, SceneFrameTicket ticket);
  void accepted(const SessionPair& pair, const Form& form, const SceneFrameTicket& ticket);
  void uploadPhoto(const Form& form, const std::string& photo, const SceneFrameTicket& ticket);
  void alert(const std::string& title, const std::string& message);

  App& app_;
  SceneRequests& requests_;
  std::function<std::string()> newPhoto_;
  engine::Handle request_;
  engine::Handle upload_;
  std::optional<PhotoStillToSend> stillToSend_;
};

}  // namespace mivara
