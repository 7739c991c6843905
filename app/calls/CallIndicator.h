#pragma once

namespace engine {
class ActivityIndicator;
}

namespace mivara {

// The activity indicator as the app's requests use it: shown while at least one request that
// shows it is outstanding (sent, its handler not yet run, not cancelled). A save that goes on
// with an upload hands over without a gap because the upload takes its hold before the save's
// handler gives up its own.
class CallIndicator {
 public:
  explicit CallIndicator(engine::ActivityIndicator& indicator) : indicator_(indicator) {}
  CallIndicator(const CallIndicator&) = delete;
  CallIndicator& operator=(const CallIndicator&) = delete;

  void hold();
  void release();
  int holds() const { return holds_; }

 private:
  engine::ActivityIndicator& indicator_;
  int holds_ = 0;
};

}  // namespace mivara
