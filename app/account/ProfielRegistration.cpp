#include "app/account/ProfielRegistration.h"

#include "app/App.h"
#include "app/account/AccountStore.h"
#include "app/account/Session.h"
#include "app/calls/Requests.h"
#include "app/frame/Helpers.h"
#include "app/frame/SceneRequests.h"

namespace mivara {

namespace {

constexpr const char* kConnectionProblem =
    "Je account kan niet worden aangemaakt, controleer je internetverbinding.";
// The account stands; only the photo did not arrive. Said plainly, with what the user can do.
constexpr const char* kPhotoProblem =
    "Je account is aangemaakt, maar je foto kon niet worden opgeslagen. Je kunt later een foto "
    "kiezen bij je profiel.";

}  // namespace

void ProfielRegistration::alert(const std::string& title, const std::string& message) {
  app_.engine().alerts().showAlert(title, message, {title == "Aanmelden" ? "OK" : "Ok"});
}

void ProfielRegistration::submit(const RegistrationInput& input, const std::string& adoptedPicture,
                                 SceneFrameTicket ticket) {
  if (isBusy()) return;
  if (auto problem = registrationProblem(input)) {
    alert("Aanmelden", *problem);
    return;
  }
  ReplyHandlers handlers;
  handlers.failed = [this] { alert("Fout", kConnectionProblem); };
  // A body that is not JSON is treated like an empty one.
  handlers.empty = handlers.failed;
  handlers.refused = [this](const ServerReply& reply) { alert("Fout", reply.message); };
  handlers.ok = [this, input, adoptedPicture, ticket](const ServerReply& reply) {
    accepted(reply, input, adoptedPicture, ticket);
  };
  request_ = app_.requests().send(Call::InsertUser,
                                  {{"username", input.username},
                                   {"email", input.email},
                                   {"password", Requests::passwordDigest(input.password)}},
                                  std::move(handlers));
  requests_.add(request_);
}

void ProfielRegistration::accepted(const ServerReply& reply, const RegistrationInput& input,
                                   const std::string& adoptedPicture,
                                   const SceneFrameTicket& ticket) {
  // The photo that the crop overlay saved; without one, the photo the app already knows.
  std::string photo = app_.profiel().profiel_Foto;
  if (!adoptedPicture.empty()) {
    photo =
        doesFileExist(app_.engine(), adoptedPicture, engine::Dir::Documents) ? adoptedPicture : "";
  }
  SignedInAccount account;
  account.sessionid = reply.answer["sessionid"].asText();
  account.row = {input.username,
                 reply.answer["uniqueuserid"].asText(),
                 input.email,
                 Requests::passwordDigest(input.password),
                 "",
                 photo};
  app_.session().storeSignedInAccount(account);
  if (photo.empty()) {
    moveOnLater(app_, ticket);
    return;
  }
  // The indicator stays on until the upload has ended. A failed upload leaves the account
  // signed in with its row naming the photo; the user is told and still moves on.
  App& app = app_;
  upload_ =
      app_.requests().upload(UploadKind::Profiel, photo,
                             [&app, ticket](bool done) {
                               if (!done) {
                                 app.engine().alerts().showAlert("Fout", kPhotoProblem, {"Ok"});
                               }
                               moveOnLater(app, ticket);
                             },
                             {.keepsIndicator = true});
}

void ProfielRegistration::moveOnLater(App& app, SceneFrameTicket ticket) {
  if (!ticket.isCurrent()) return;
  app.stash().keepTimer(app.engine().loop().after(kMoveDelayMs, [&app, ticket] {
    if (!ticket.isCurrent()) return;
    app.engine().scenes().gotoScene(kAfterRegistration, engine::SceneEffect::Fade, kFadeMs);
  }));
}

}  // namespace mivara
