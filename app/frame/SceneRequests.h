#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"

namespace mivara {

// One screen's pending requests and downloads (uploads are never listed), cancelled newest
// first when the screen is left. A cancelled request never reaches its completion handler.
class SceneRequests {
 public:
  SceneRequests() = default;
  // A screen freed without being left (the app shutting down) drops its requests silently.
  ~SceneRequests();
  SceneRequests(const SceneRequests&) = delete;
  SceneRequests& operator=(const SceneRequests&) = delete;

  // onCancelled runs when cancelAllRequestsScene cancels the request while it is still
  // pending, e.g. to turn off the activity indicator that the request turned on.
  void add(engine::Handle request, std::function<void()> onCancelled = {});
  void cancelAllRequestsScene();
  std::size_t pending() const;

 private:
  struct Entry {
    engine::Handle request;
    std::function<void()> onCancelled;
  };
  std::vector<Entry> entries_;
};

}  // namespace mivara
