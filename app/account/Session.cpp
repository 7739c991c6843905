#include "app/account/Session.h"

#include "app/App.h"
#include "app/calls/Requests.h"
#include "app/navigation/Navigation.h"

namespace mivara {

namespace {
constexpr const char* kNotActivated = "account is niet aktief";
}  // namespace

Session::Session(App& app) : app_(app), store_(app.db) {}

void Session::openStore() {
  store_.open(app_.engine().directories().documents / "data2.db");
}

void Session::alert(const std::string& title, const std::string& message) {
  app_.engine().alerts().showAlert(title, message, {"OK"});
}

void Session::openPageToGo() {
  if (app_.pageToGo.empty()) app_.pageToGo = "moodwall";
  if (app_.engine().scenes().currentScene() != app_.pageToGo) {
    app_.navigation().menuLoadScene(app_.pageToGo);
  }
}

void Session::checkUser() {
  if (auto account = store_.activeAccount()) {
    app_.profiel_UserId = account->id;
    app_.profiel_Username = account->username;
    app_.profiel_Email = account->email;
    app_.profiel_Password = account->password;
    app_.profiel_Aangemeld = 1;
  }
  if (app_.profiel_Aangemeld == 1) {
    checkUserSession();
    return;
  }
  openPageToGo();
}

void Session::checkUserLogin(const std::string& email, const std::string& passwordDigest) {
  app_.profiel_Email = email;
  app_.profiel_Password = passwordDigest;
  checkUserSession();
}

void Session::checkUserSession() {
  const CheckNumber check = ++newestCheck_;
  // Kept by no screen: it runs to its end whatever screen is shown.
  app_.requests().send(Call::CheckUser,
                       {{"email", app_.profiel_Email}, {"password", app_.profiel_Password}},
                       networkListenerCheckUser(check));
}

void Session::UserLogOff() {
  store_.deactivate();
  app_.clearSessionState();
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
    if (!isCurrent(check)) return;
    alert("Fout", "Er kon geen verbinding tot stand worden gebracht.");
    failedBeforeAnyScreen(false);
  };
  h.ok = [this, check](const ServerReply& reply) {
    if (!isCurrent(check)) return;
    app_.profiel_SessieId = reply.answer["sessionid"].asText();
    app_.profiel_UniqueUserId = reply.answer["uniqueuserid"].asText();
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
    if (isCurrent(check)) signedIn(reply);
  };
  h.refused = [this, check](const ServerReply& reply) {
    if (!isCurrent(check)) return;
    alert("Fout", reply.message);
    failedBeforeAnyScreen(false);
  };
  return h;
}

void Session::signedIn(const ServerReply& userData) {
  const auto& a = userData.answer;
  AccountRow row;
  row.username = a["username"].asText();
  row.uniqueuserid = app_.profiel_UniqueUserId;
  row.email = a["email"].asText();
  row.password = a["password"].asText();
  row.activeBackground = a["active_background"].asText();
  row.profilePhoto = a["profile_photo"].asText();
  store_.rewrite(row);

  app_.profiel_Username = row.username;
  app_.profiel_Email = row.email;
  app_.profiel_Password = row.password;
  app_.profiel_Foto = row.profilePhoto;
  app_.profiel_Bio = a["bio"].asText();
  app_.profiel_ActiveBackground = row.activeBackground.empty() ? "1" : row.activeBackground;
  app_.profiel_Aangemeld = 1;
  openPageToGo();
}

void Session::refused(const std::string& message) {
  alert("Inloggen", message == kNotActivated ? "Je account is nog niet geactiveerd."
                                             : "De gegevens die je invoerde komen niet overeen");
  store_.deactivate();
  app_.clearSessionState();
  failedBeforeAnyScreen(false);
}

void Session::failedBeforeAnyScreen(bool transferFailed) {
  // At a resume and on the sign-in screen the screen shown stays. At start-up nothing would be
  // shown but the backdrop: the user is sent to sign in instead, and the stored row stays
  // active so that the next start or resume tries again.
  if (!app_.engine().scenes().currentScene().empty()) return;
  app_.profiel_Aangemeld = 0;
  if (transferFailed) alert("Fout", "Controleer je internetverbinding.");
  app_.navigation().menuLoadScene("profiel");
}

}  // namespace mivara
