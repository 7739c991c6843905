/*
 * Holds the handles of one screen's requests and cancels them newest first; only an explicit
 * cancel runs the callbacks, destruction does not.
 */
#include "app/frame/SceneRequests.h"

#include <algorithm>

namespace mivara {

SceneRequests::~SceneRequests() {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) it->request.cancel();
}

void SceneRequests::add(engine::Handle request, std::function<void()> onCancelled) {
  // Finished entries are swept out only here, so the list may hold some in between and pending()
  // has to count.
  std::erase_if(entries_, [](const Entry& e) { return !e.request.pending(); });
  entries_.push_back({std::move(request), std::move(onCancelled)});
}

void SceneRequests::cancelAllRequestsScene() {
  // Moved out first, so a callback that adds a request fills a fresh list and cannot upset this
  // loop.
  auto entries = std::move(entries_);
  entries_.clear();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const bool wasPending = it->request.pending();
    it->request.cancel();
    if (wasPending && it->onCancelled) it->onCancelled();
  }
}

std::size_t SceneRequests::pending() const {
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [](const Entry& e) { return e.request.pending(); }));
}

}  // namespace mivara
