#include "app/account/ProfielUpdate.h"

#include "app/App.h"
#include "app/account/Session.h"
#include "app/calls/Requests.h"
#include "app/frame/SceneRequests.h"

namespace mivara {

namespace {

constexpr const char* kConnectionProblem =
    "Je account kan niet worden aangepast, controleer je internetverbinding.";
constexpr const char* kSavedTitle = "Opgeslagen";
constexpr const char* kSaved = "Je account is aangepast.";
// The service has the new texts; only the photo did not arrive. Said plainly, with what helps.
constexpr const char* kPhotoProblem =
    "Je gegevens zijn opgeslagen, maar je foto kon niet worden verstuurd. Probeer het nog eens.";
// The service has the new texts, but this phone could not keep them for the next start.
constexpr const char* kNotKept =
    "Je account is aangepast, maar kon niet op deze telefoon worden bewaard. Probeer het nog "
    "eens.";

}  // namespace

void ProfielUpdate::alert(const std::string& title, const std::string& message) {
  app_.engine().alerts().showAlert(title, message, {title == "Aanmelden" ? "OK" : "Ok"});
}

ProfielUpdate::Form ProfielUpdate::formOf(const ProfielUpdateInput& in) const {
  // Without a new password the digest stored for the account goes again.
  const std::string digest =
      in.password.empty() ? app_.profiel().profiel_Password : Requests::passwordDigest(in.password);
  return {in.username, in.email, digest, in.bio};
}

void ProfielUpdate::submit(const ProfielUpdateInput& input, SceneFrameTicket ticket) {
  if (isBusy()) return;
  if (auto problem = profielUpdateProblem(input)) {
    alert("Aanmelden", *problem);
    return;
  }
  const Form form = formOf(input);
  if (stillToSend_ && stillToSend_->form == form && stillToSend_->photo == newPhoto_()) {
    uploadPhoto(form, stillToSend_->photo, ticket);
    return;
  }
  stillToSend_.reset();
  send(form, ticket);
}

void ProfielUpdate::send(const Form& form, SceneFrameTicket ticket) {
  ReplyHandlers handlers;
  handlers.failed = [this] { alert("Fout", kConnectionProblem); };
  // A body that is not JSON is treated like an empty one.
  handlers.empty = handlers.failed;
  handlers.refused = [this](const ServerReply& reply) { alert("Fout", reply.message); };
  handlers.ok = [this, form, ticket](const ServerReply& reply) {
    // An "OK" without the session pair changes nothing here: the pair and row held stay.
    if (const auto pair = Session::issuedPair(reply)) {
      accepted(*pair, form, ticket);
    } else {
      alert("Fout", kConnectionProblem);
    }
  };
  request_ = app_.requests().send(Call::UpdateUser,
                                  {{"active_background", app_.profiel().profiel_ActiveBackground},
                                   {"username", form.username},
                                   {"email", form.email},
                                   {"password", form.password},
                                   {"bio", form.bio}},
                                  std::move(handlers));
  requests_.add(request_);
}

void ProfielUpdate::accepted(const SessionPair& pair, const Form& form,
                             const SceneFrameTicket& ticket) {
  const std::string photo = newPhoto_();
  // The account as it stands, with what this save changed; the background setting goes back
  // as it was sent.
  SignedInAccount account = SignedInAccount::of(app_.profiel());
  account.sessionid = pair.sessionid;
  account.row.uniqueuserid = pair.uniqueuserid;
  account.row.username = form.username;
  account.row.email = form.email;
  account.row.password = form.password;
  if (!photo.empty()) account.row.profilePhoto = photo;
  account.bio = form.bio;
  if (!app_.session().storeSignedInAccount(account)) {
    // Nothing more is sent: the next press saves the whole again.
    alert("Fout", kNotKept);
    return;
  }
  if (photo.empty()) {
    alert(kSavedTitle, kSaved);
    return;
  }
  uploadPhoto(form, photo, ticket);
}

void ProfielUpdate::uploadPhoto(const Form& form, const std::string& photo,
                                const SceneFrameTicket& ticket) {
  // The indicator stays on until the photo has gone. The outcome is told even when the user
  // has left the page; what to send next is kept only while it stands.
  App& app = app_;
  upload_ = app_.requests().upload(UploadKind::Profiel, photo,
                                   [this, &app, ticket, form, photo](bool done) {
                                     if (ticket.isCurrent()) {
                                       stillToSend_.reset();
                                       if (!done) stillToSend_ = PhotoStillToSend{form, photo};
                                     }
                                     app.engine().alerts().showAlert(done ? kSavedTitle : "Fout",
                                                                     done ? kSaved : kPhotoProblem,
                                                                     {"Ok"});
                                   },
                                   {.keepsIndicator = true});
}

}  // namespace mivara
