#pragma once

#include <string>

#include "app/account/AccountStore.h"
#include "app/calls/ServerReplyHandlers.h"

namespace mivara {

class App;

// The session with the web service and the local account store: the check that signs the
// stored account (or a typed sign-in) in again, and the sign-off.
//
// Every check has a number. Only the newest check acts on its answers, and sign-off retires
// them all: a late answer of an older check, or one after sign-off, does nothing but let the
// activity indicator go.
class Session {
 public:
  explicit Session(App& app);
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
  // The account-row rewrite, for every place that stores the signed-in account.
  bool rewriteAccountRow(const AccountRow& row) { return store_.rewrite(row); }

 private:
  using CheckNumber = unsigned long long;

  // The handlers of "checkuser" and "userdata" for one check.
  ReplyHandlers networkListenerCheckUser(CheckNumber check);
  ReplyHandlers networkListenerUserData(CheckNumber check);
  void signedIn(const ServerReply& userData);
  void refused(const std::string& message);
  // A check that did not succeed while no screen is shown yet (the check at start-up).
  void failedBeforeAnyScreen(bool transferFailed);
  void openPageToGo();
  bool isCurrent(CheckNumber check) const { return check == newestCheck_; }
  void alert(const std::string& title, const std::string& message);

  App& app_;
  AccountStore store_;
  CheckNumber newestCheck_ = 0;
};

}  // namespace mivara
