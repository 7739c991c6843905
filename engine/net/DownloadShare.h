#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/net/HttpResult.h"

namespace engine {

// The callers of one download: every caller that asks for the same address into the same file
// while it runs waits on one transfer, with a handle of its own. A cancelled caller's handler
// never runs; the transfer itself stops only when every caller has cancelled.
class DownloadShare : public std::enable_shared_from_this<DownloadShare> {
 public:
  DownloadShare() = default;
  DownloadShare(const DownloadShare&) = delete;
  DownloadShare& operator=(const DownloadShare&) = delete;

  // A new caller; its handle reaches only its own handler.
  Handle join(HttpHandler handler);
  // The transfer's completion: the callers still waiting, in the order they asked.
  void complete(const HttpResult& result);
  // Whether the transfer is still under way, so a new caller can wait on it.
  bool running() const { return transfer_.pending(); }
  void setTransfer(Handle transfer) { transfer_ = std::move(transfer); }

 private:
  struct Caller final : Cancellable {
    HttpHandler handler;
    std::weak_ptr<DownloadShare> share;
    void onCancel() override;
  };
  void callerLeft();

  std::vector<std::shared_ptr<Caller>> callers_;
  Handle transfer_;
};

}  // namespace engine
