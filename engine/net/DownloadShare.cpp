#include "engine/net/DownloadShare.h"

#include <algorithm>

namespace engine {

Handle DownloadShare::join(HttpHandler handler) {
  auto caller = std::make_shared<Caller>();
  caller->handler = std::move(handler);
  caller->share = weak_from_this();
  callers_.push_back(caller);
  return Handle(caller);
}

void DownloadShare::complete(const HttpResult& result) {
  // A handler may cancel a caller after it, or ask for the same file again (a new transfer).
  const auto callers = std::move(callers_);
  callers_.clear();
  for (const auto& caller : callers) {
    if (!caller->pending()) continue;
    caller->finished = true;
    auto run = std::move(caller->handler);
    if (run) run(result);
  }
}

void DownloadShare::Caller::onCancel() {
  handler = nullptr;
  if (auto s = share.lock()) s->callerLeft();
}

void DownloadShare::callerLeft() {
  const bool anyWaits = std::any_of(callers_.begin(), callers_.end(),
                                    [](const auto& caller) { return caller->pending(); });
  if (anyWaits) return;
  // The transfer's handler holds this share: keep it alive through the cancel.
  auto self = shared_from_this();
  callers_.clear();
  transfer_.cancel();
}

}  // namespace engine
