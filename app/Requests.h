#pragma once

namespace mivara {

class App;

// The one form of every call to the web service, uploads and downloads.
class Requests {
 public:
  explicit Requests(App& app) : app_(app) {}

 private:
  App& app_;
};

}  // namespace mivara
