#include "engine/render/PictureDisposal.h"

namespace engine {

PictureDisposal::~PictureDisposal() {
  waitUntilDone();
  if (worker_.joinable()) worker_.join();
}

void PictureDisposal::dispose(std::vector<PicturePtr> pictures) {
  if (pictures.empty()) return;
  std::lock_guard lock(mutex_);
  for (PicturePtr& picture : pictures) handedOver_.push_back(std::move(picture));
  if (running_) return;
  // A thread that found nothing to do has let go of the lock for good: the join is at once.
  if (worker_.joinable()) worker_.join();
  running_ = true;
  worker_ = std::thread([this] { run(); });
}

void PictureDisposal::waitUntilDone() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return !running_; });
}

void PictureDisposal::run() {
  std::unique_lock lock(mutex_);
  while (!handedOver_.empty()) {
    std::vector<PicturePtr> batch;
    batch.swap(handedOver_);
    lock.unlock();
    batch.clear();
    lock.lock();
  }
  running_ = false;
  done_.notify_all();
}

}  // namespace engine
