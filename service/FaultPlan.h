#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace standin {

// What a call can be made to suffer, for testing the app's failure branches.
enum class FaultKind {
  DropConnection,  // the connection closes before a whole answer went out: a transport error
  EmptyBody,       // status 200 and nothing in the body; the call is not carried out
  NonJsonBody,     // status 200 and a body that is not JSON; the call is not carried out
  ServerError,     // the call is carried out and its real answer sent with HTTP status 500
  Delay,           // the call is carried out after `delay`
  Hold,            // the call waits until the test releases it, then is carried out
  CannedBody,      // status 200 and `body` as the answer; the call is not carried out
};

struct Fault {
  FaultKind kind = FaultKind::EmptyBody;
  std::chrono::milliseconds delay{0};
  int times = 1;     // how many calls it hits; 0: every call until cleared
  std::string body;  // CannedBody: the JSON answer given in place of the real one
};

// Faults by script and action (an empty action matches every action of the script), and the
// calls held back by them. Holding lets a test decide the order in which answers complete.
class FaultPlan {
 public:
  void add(const std::string& script, const std::string& action, Fault fault);
  void clear();

  // The fault for a call that arrives now, if one is planned; uses up one of its `times`.
  std::optional<Fault> take(const std::string& script, const std::string& action);

  // Blocks the calling handler until its hold is released (or the plan shuts down).
  void hold(const std::string& script, const std::string& action);
  // Waits until `count` calls of this key are held; false after `limit` (a broken test).
  bool waitUntilHeld(const std::string& script, const std::string& action, std::size_t count = 1,
                     std::chrono::milliseconds limit = std::chrono::seconds(30));
  std::size_t heldCount(const std::string& script, const std::string& action) const;
  // Lets the oldest held call of this key go on; false when none is held.
  bool releaseOne(const std::string& script, const std::string& action);
  // Lets every call of this key that is held now go on.
  void release(const std::string& script, const std::string& action);
  // Lets everything go and holds nothing from now on (the service is stopping).
  void shutDown();

 private:
  using Key = std::pair<std::string, std::string>;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::multimap<Key, Fault> planned_;
  std::map<Key, std::deque<std::uint64_t>> held_;
  std::set<std::uint64_t> released_;
  std::uint64_t nextTicket_ = 1;
  bool shutDown_ = false;
};

}  // namespace standin
