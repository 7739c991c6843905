#include "app/account/Session.h"

#include "app/App.h"
#include "app/calls/Requests.h"
#include "app/navigation/Navigation.h"
#include "app/state/ScreenIds.h"

namespace mivara {

namespace {
constexpr const char* kNotActivated = "account is niet aktief";
constexpr const char* kNotStoredHere =
    "Je gegevens konden niet op deze telefoon worden bewaard. Probeer het later nog eens.";
}  // namespace

std::optional<SessionPair> Session::issuedPair(const ServerReply& reply) {
  const auto& sessionid = reply.answer["sessionid"];
  const auto& uniqueuserid = reply.answer["uniqueuserid"];
  if (!sessionid.isString() || !uniqueuserid.isString()) return std::nullopt;
  SessionPair pair{sessionid.asText(), uniqueuserid.asText()};
  if (pair.sessionid.empty() || pair.uniqueuserid.empty()) return std::nullopt;
  return pair;
}

Session::Session(App& app, SessionState& profiel)
    : app_(app), profiel_(profiel), store_(app.db()) {}

void Session::takeSessionPair(const std::string& sessionid, const std::string& uniqueuserid) {
  profiel_.profiel_SessieId = sessionid;
  profiel_.profiel_UniqueUserId = uniqueuserid;
}

void Session::clearSessionState() {
  profiel_ = SessionState{};
}

bool Session::storeSignedInAccount(const SignedInAccount& account) {
  const bool stored = store_.rewrite(account.row);
  const AccountRow& row = account.row;
  profiel_.profiel_SessieId = account.sessionid;
  profiel_.profiel_UniqueUserId = row.uniqueuserid;
  profiel_.profiel_Username = row.username;
  profiel_.profiel_Email = row.email;
  profiel_.profiel_Password = row.password;
  profiel_.profiel_Foto = row.profilePhoto;
  profiel_.profiel_Bio = account.bio;
  profiel_.profiel_ActiveBackground = row.activeBackground.empty() ? "1" : row.activeBackground;
  profiel_.profiel_Aangemeld = 1;
  return stored;
}

void Session::openStore() {
  if (!store_.open(app_.engine().directories().documents / "data2.db")) {
    // Survivable: the database stays closed, so every read finds no account and the app runs
    // signed out, and every write fails, so a sign-in or a registration says the phone could
    // not keep the account instead of moving on as if it had.
  }
}

void Session::alert(const std::string& title, const std::string& message) {
  app_.engine().alerts().showAlert(title, message, {"OK"});
}

void Session::openPageToGo() {
  if (app_.nav().pageToGo.empty()) app_.nav().pageToGo = screens::kMoodwall;
  if (app_.engine().scenes().currentScene() != app_.nav().pageToGo) {
    app_.navigation().menuLoadScene(app_.nav().pageToGo);
  }
}

void Session::checkUser() {
  typedSignIn_ = false;
  if (auto account = store_.activeAccount()) {
    profiel_.profiel_UserId = account->id;
    profiel_.profiel_Username = account->username;
    profiel_.profiel_Email = account->email;
    profiel_.profiel_Password = account->password;
    profiel_.profiel_Aangemeld = 1;
  }
  if (profiel_.signedIn()) {
    checkUserSession();
    return;
  }
  openPageToGo();
}

void Session::checkUserLogin(const std::string& email, const std::string& passwordDigest) {
  profiel_.profiel_Email = email;
  profiel_.profiel_Password = passwordDigest;
  typedSignIn_ = true;
  checkUserSession();
}

void Session::checkUserSession() {
  const CheckNumber check = ++newestCheck_;
  // Kept by no screen: it runs to its end whatever screen is shown.
  app_.requests().send(Call::CheckUser,
                       {{"email", profiel_.profiel_Email}, {"password", profiel_.profiel_Password}},
                       networkListenerCheckUser(check));
}

void Session::signOffStoredRow() {
  if (store_.deactivate()) return;
  // The password digest must not stay on the phone once the account is signed off: a row that
  // cannot be marked so goes altogether.
  if (!store_.removeAll()) {
    // Nothing more can be written to this store; a store that cannot be read either signs no
    // one in at the next start.
  }
}

void Session::UserLogOff() {
  signOffStoredRow();
  clearSessionState();
  ++newestCheck_;
}

ReplyHandlers Session::networkListenerCheckUser(CheckNumber check) {
  ReplyHandlers h;
  h.failed = [this, check] {
    if (isCurrent(check)) failedBeforeAnyScreen(true);
  };
  h.empty = [this, check] {
    if (isCurrent(check)) failedBeforeAnyScreen(false);
  };
  h.notJson = [this, check] {
    if (isCurrent(check)) undecodable();
  };
  h.ok = [this, check](const ServerReply& reply) {
    if (!isCurrent(check)) return;
    // Without its pair every later call would go out empty and be refused: the answer says no
    // more than one that could not be read, and the pair held before stays.
    const auto pair = issuedPair(reply);
    if (!pair) {
      undecodable();
      return;
    }
    takeSessionPair(pair->sessionid, pair->uniqueuserid);
    // The indicator stays on: "userdata" takes it over before this handler lets it go.
    app_.requests().send(Call::UserData, {}, networkListenerUserData(check));
  };
  h.refused = [this, check](const ServerReply& reply) {
    if (isCurrent(check)) refused(reply.message);
  };
  return h;
}

ReplyHandlers Session::networkListenerUserData(CheckNumber check) {
  ReplyHandlers h;
  h.failed = [this, check] {
    if (isCurrent(check)) failedBeforeAnyScreen(true);
  };
  h.empty = [this, check] {
    if (isCurrent(check)) failedBeforeAnyScreen(false);
  };
  h.ok = [this, check](const ServerReply& reply) {
    if (!isCurrent(check)) return;
    // An answer without the account's own values would rewrite the row with nothing, and the
    // next start would be refused: it counts as a failed "userdata", and the row is kept.
    if (!hasAccountValues(reply)) {
      failedBeforeAnyScreen(false);
      return;
    }
    signedIn(reply);
  };
  h.refused = [this, check](const ServerReply& reply) {
    if (!isCurrent(check)) return;
    alert("Fout", reply.message);
    failedBeforeAnyScreen(false);
  };
  return h;
}

bool Session::hasAccountValues(const ServerReply& userData) {
  const auto& a = userData.answer;
  for (const char* field : {"username", "email", "password"})
    if (!a[field].isString() || a[field].asText().empty()) return false;
  return true;
}

void Session::signedIn(const ServerReply& userData) {
  const auto& a = userData.answer;
  SignedInAccount account;
  account.sessionid = profiel_.profiel_SessieId;
  account.row.username = a["username"].asText();
  account.row.uniqueuserid = profiel_.profiel_UniqueUserId;
  account.row.email = a["email"].asText();
  account.row.password = a["password"].asText();
  account.row.activeBackground = a["active_background"].asText();
  account.row.profilePhoto = a["profile_photo"].asText();
  account.bio = a["bio"].asText();
  if (!storeSignedInAccount(account) && typedSignIn_) {
    // Nothing of a typed sign-in is kept on the phone: the user is not left signed in with
    // nothing stored, and is told. At a start or resume the row stored before stays, and it
    // still signs this account in next time.
    clearSessionState();
    alert("Fout", kNotStoredHere);
    return;
  }
  openPageToGo();
}

void Session::refused(const std::string& message) {
  alert("Inloggen", message == kNotActivated ? "Je account is nog niet geactiveerd."
                                             : "De gegevens die je invoerde komen niet overeen");
  signOffStoredRow();
  clearSessionState();
  failedBeforeAnyScreen(false);
}

void Session::undecodable() {
  alert("Fout", "Er kon geen verbinding tot stand worden gebracht.");
  failedBeforeAnyScreen(false);
}

void Session::failedBeforeAnyScreen(bool transferFailed) {
  // At a resume and on the sign-in screen the screen shown stays. At start-up nothing would be
  // shown but the backdrop: the user is sent to sign in instead, and the stored row stays
  // active so that the next start or resume tries again.
  if (!app_.engine().scenes().currentScene().empty()) return;
  profiel_.profiel_Aangemeld = 0;
  if (transferFailed) alert("Fout", "Controleer je internetverbinding.");
  app_.navigation().menuLoadScene(screens::kProfiel);
}

}  // namespace mivara
