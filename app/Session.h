#pragma once

namespace mivara {

class App;

// The session with the web service and the local account store.
class Session {
 public:
  explicit Session(App& app) : app_(app) {}

  // Opens "data2.db" in the documents directory and creates table `users` when missing.
  void openStore();
  // The session check from the stored account, at start and resume.
  void checkUser();

 private:
  App& app_;
};

}  // namespace mivara
