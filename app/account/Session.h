#pragma once

#include <optional>
#include <string>

#include "app/account/AccountStore.h"
#include "app/account/SessionState.h"
#include "app/calls/CallForm.h"
#include "app/calls/ServerReplyHandlers.h"

namespace mivara {

class App;

// What a sign-in, a registration or a profile update takes as the signed-in account: the session
// pair the service issued, the account row to store and the bio.
struct SignedInAccount {
  std::string sessionid;
  AccountRow row;  // row.uniqueuserid is the other half of the session pair
  std::string bio;

  // The account as it is signed in now, to change a value of.
  static SignedInAccount of(const SessionState& s) {
    return {s.profiel_SessieId,
            {s.profiel_Username, s.profiel_UniqueUserId, s.profiel_Email, s.profiel_Password,
             s.profiel_ActiveBackground, s.profiel_Foto},
            s.profiel_Bio};
  }
};

// The session with the web service and the local account store: the check that signs the
// stored account (or a typed sign-in) in again, and the sign-off. The only writer of the
// `profiel_` values.
//
// Every check has a number. Only the newest check acts on its answers, and sign-off retires
// them all: a late answer of an older check, or one after sign-off, does nothing but let the
// activity indicator go.
class Session {
 public:
  Session(App& app, SessionState& profiel);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Opens "data2.db" in the documents directory and creates table `users` when missing.
  void openStore();
  AccountStore& accountStore() { return store_; }

  // The session check from the stored account, at start and resume.
  void checkUser();
  // A sign-in typed on the sign-in screen: the e-mail address and the password's digest.
  void checkUserLogin(const std::string& email, const std::string& passwordDigest);
  // Sends "checkuser" with `profiel_Email` and `profiel_Password`.
  void checkUserSession();
  // The sign-off.
  void UserLogOff();
  // The one way an account becomes the signed-in one: the row is rewritten and the values taken.
  // False when the row could not be written; the values are taken all the same, so the caller
  // decides what a failed write means.
  bool storeSignedInAccount(const SignedInAccount& account);
  // The session pair of an "OK" to "checkuser", "insertuser" or "updateuser"; nothing when
  // either half is missing, empty or not a text, since no later call could be made with it.
  static std::optional<SessionPair> issuedPair(const ServerReply& reply);
  // The session pair the service issued with a check, a registration or an update.
  void takeSessionPair(const std::string& sessionid, const std::string& uniqueuserid);
  // Every `profiel_` value back to signed out.
  void clearSessionState();

 private:
  using CheckNumber = unsigned long long;

  // The handlers of "checkuser" and "userdata" for one check.
  ReplyHandlers networkListenerCheckUser(CheckNumber check);
  ReplyHandlers networkListenerUserData(CheckNumber check);
  static bool hasAccountValues(const ServerReply& userData);
  void signedIn(const ServerReply& userData);
  void refused(const std::string& message);
  // Sign-off and a refused check: the stored row signed off, its password digest blanked.
  void signOffStoredRow();
  // A "checkuser" answer that could not be read, or an "OK" without its session pair.
  void undecodable();
  // A check that did not succeed while no screen is shown yet (the check at start-up).
  void failedBeforeAnyScreen(bool transferFailed);
  void openPageToGo();
  bool isCurrent(CheckNumber check) const { return check == newestCheck_; }
  void alert(const std::string& title, const std::string& message);

  App& app_;
  SessionState& profiel_;
  AccountStore store_;
  CheckNumber newestCheck_ = 0;
  // Whether the newest check carries a sign-in typed on the sign-in screen.
  bool typedSignIn_ = false;
};

}  // namespace mivara
