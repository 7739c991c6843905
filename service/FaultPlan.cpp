/*
 * Keeps the faults still planned and the calls now held back, both behind one mutex. A held call
 * waits on a ticket number. Releasing only marks the ticket in `released_`; the waiting thread
 * removes the mark and its queue entry once it wakes. A ticket can thus be released yet still
 * queued, which is why counting and `releaseOne` skip marked ones.
 */
#include "service/FaultPlan.h"

namespace standin {

void FaultPlan::add(const std::string& script, const std::string& action, Fault fault) {
  std::lock_guard lock(mutex_);
  planned_.emplace(Key{script, action}, fault);
}

// Calls already held stay held; they need a release or `shutDown`.
void FaultPlan::clear() {
  std::lock_guard lock(mutex_);
  planned_.clear();
}

std::optional<Fault> FaultPlan::take(const std::string& script, const std::string& action) {
  std::lock_guard lock(mutex_);
  // A fault for the exact action goes before one for the whole script.
  for (const Key& key : {Key{script, action}, Key{script, ""}}) {
    const auto found = planned_.find(key);
    if (found == planned_.end()) continue;
    // Copied first, because the erase below invalidates `found`. A `times` of 1 drops to 0 and
    // removes the entry; a `times` of 0 fails the first test and stays planned.
    Fault fault = found->second;
    if (found->second.times > 0 && --found->second.times == 0) planned_.erase(found);
    return fault;
  }
  return std::nullopt;
}

void FaultPlan::hold(const std::string& script, const std::string& action) {
  std::unique_lock lock(mutex_);
  if (shutDown_) return;
  const std::uint64_t ticket = nextTicket_++;
  auto& queue = held_[Key{script, action}];
  queue.push_back(ticket);
  // Wakes `waitUntilHeld`, which waits on the same condition variable.
  changed_.notify_all();
  changed_.wait(lock, [&] { return shutDown_ || released_.count(ticket) != 0; });
  released_.erase(ticket);
  auto& after = held_[Key{script, action}];
  for (auto it = after.begin(); it != after.end(); ++it) {
    if (*it == ticket) {
      after.erase(it);
      break;
    }
  }
}

// Only a `Hold` planned for exactly this step counts, with no fallback to the whole script. The
// inner block gives up the lock first, as `hold` takes the same non-recursive mutex.
void FaultPlan::pauseAt(const std::string& script, const std::string& step) {
  {
    std::lock_guard lock(mutex_);
    const auto found = planned_.find(Key{script, step});
    if (found == planned_.end() || found->second.kind != FaultKind::Hold) return;
    if (found->second.times > 0 && --found->second.times == 0) planned_.erase(found);
  }
  hold(script, step);
}

bool FaultPlan::waitUntilHeld(const std::string& script, const std::string& action,
                              std::size_t count, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] {
    const auto found = held_.find(Key{script, action});
    if (found == held_.end()) return false;
    std::size_t waiting = 0;
    for (const auto ticket : found->second) waiting += released_.count(ticket) == 0 ? 1 : 0;
    return waiting >= count;
  });
}

std::size_t FaultPlan::heldCount(const std::string& script, const std::string& action) const {
  std::lock_guard lock(mutex_);
  const auto found = held_.find(Key{script, action});
  if (found == held_.end()) return 0;
  std::size_t waiting = 0;
  for (const auto ticket : found->second) waiting += released_.count(ticket) == 0 ? 1 : 0;
  return waiting;
}

bool FaultPlan::releaseOne(const std::string& script, const std::string& action) {
  std::lock_guard lock(mutex_);
  const auto found = held_.find(Key{script, action});
  if (found == held_.end()) return false;
  // Tickets queue in order of arrival. With 4 and 5 queued and 4 released but not yet awake, this
  // picks 5.
  for (const auto ticket : found->second) {
    if (released_.count(ticket) == 0) {
      released_.insert(ticket);
      changed_.notify_all();
      return true;
    }
  }
  return false;
}

void FaultPlan::release(const std::string& script, const std::string& action) {
  std::lock_guard lock(mutex_);
  const auto found = held_.find(Key{script, action});
  if (found == held_.end()) return;
  for (const auto ticket : found->second) released_.insert(ticket);
  changed_.notify_all();
}

void FaultPlan::shutDown() {
  std::lock_guard lock(mutex_);
  shutDown_ = true;
  changed_.notify_all();
}

}  // namespace standin
