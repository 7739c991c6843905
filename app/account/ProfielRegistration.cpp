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
// The account stands at the service, but the phone could not keep it.
constexpr const char* kNotStoredHere =
    "Je account is aangemaakt, maar kon niet op deze telefoon worden bewaard. Log in met je "
    "e-mailadres en wachtwoord.";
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
    // An "OK" without the session pair is no account the app could use: nothing is stored.
    if (const auto pair = Session::issuedPair(reply)) {
      accepted(*pair, input, adoptedPicture, ticket);
    } else {
      alert("Fout", kConnectionProblem);
    }
  };
  request_ = app_.requests().send(Call::InsertUser,
                                  {{"username", input.username},
                                   {"email", input.email},
                                   {"password", Requests::passwordDigest(input.password)}},
                                  std::move(handlers));
  requests_.add(request_);
}

void ProfielRegistration::accepted(const SessionPair& pair, const RegistrationInput& input,
                                   const std::string& adoptedPicture,
                                   const SceneFrameTicket& ticket) {
  // The photo that the crop overlay saved; without one, the photo the app already knows.
  std::string photo = app_.profiel().profiel_Foto;
  if (!adoptedPicture.empty()) {
    photo =
        doesFileExist(app_.engine(), adoptedPicture, engine::Dir::Documents) ? adoptedPicture : "";
  }
  SignedInAccount account;
  account.sessionid = pair.sessionid;
  account.row = {
      input.username, pair.uniqueuserid, input.email, Requests::passwordDigest(input.password), "",
      photo};
  if (!app_.session().storeSignedInAccount(account)) {
    // The account stands at the service, but nothing of it is kept on the phone: the user is
    // not left signed in with nothing stored, and can sign in with it.
    app_.session().clearSessionState();
    alert("Fout", kNotStoredHere);
    return;
  }
  if (photo.empty()) {
    *move_ = moveOnLater(app_, ticket);
    return;
  }
  // The indicator stays on until the upload has ended. A failed upload leaves the account
  // signed in with its row naming the photo; the user is told and still moves on.
  App& app = app_;
  std::weak_ptr<engine::Handle> move = move_;
  upload_ =
      app_.requests().upload(UploadKind::Profiel, photo,
                             [&app, ticket, move](bool done) {
                               if (!done) {
                                 app.engine().alerts().showAlert("Fout", kPhotoProblem, {"Ok"});
                               }
                               const engine::Handle timer = moveOnLater(app, ticket);
                               if (auto m = move.lock()) *m = timer;
                             },
                             {.keepsIndicator = true});
}

engine::Handle ProfielRegistration::moveOnLater(App& app, SceneFrameTicket ticket) {
  if (!ticket.isCurrent()) return {};
  engine::Handle timer = app.engine().loop().after(kMoveDelayMs, ticket.guard([&app] {
    app.engine().scenes().gotoScene(kAfterRegistration, engine::SceneEffect::Fade, kFadeMs);
  }));
  app.stash().keepTimer(timer);
  return timer;
}

}  // namespace mivara
