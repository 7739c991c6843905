#include "engine/render/PicturePreloader.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/render/ImageStore.h"

namespace engine {

PicturePreloader::~PicturePreloader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  if (worker_.joinable()) worker_.join();
}

void PicturePreloader::preload(const std::vector<Wanted>& files) {
  std::lock_guard lock(mutex_);
  // A file asked for again while it waits, is decoded or waits to be taken is there already:
  // pictures near the view are asked for again and again while the page moves.
  for (const auto& wanted : files) {
    const auto& file = wanted.file;
    if (std::any_of(queue_.begin(), queue_.end(),
                    [&](const Wanted& w) { return w.file == file; }) ||
        decoding_ == file || decoded_.contains(file))
      continue;
    queue_.push_back(wanted);
  }
  startIfIdle();
}

void PicturePreloader::startIfIdle() {
  if (held_ || running_ || queue_.empty()) return;
  // A thread that found the queue empty has let go of the lock for good: the join is at once.
  if (worker_.joinable()) worker_.join();
  running_ = true;
  worker_ = std::thread([this] { run(); });
}

void PicturePreloader::hold() {
  std::lock_guard lock(mutex_);
  held_ = true;
}

void PicturePreloader::release() {
  std::lock_guard lock(mutex_);
  if (!held_) return;
  held_ = false;
  startIfIdle();
}

std::size_t PicturePreloader::queued() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

bool PicturePreloader::isHeld() const {
  std::lock_guard lock(mutex_);
  return held_;
}

void PicturePreloader::run() {
  std::unique_lock lock(mutex_);
  while (!stopping_ && !queue_.empty()) {
    const Wanted wanted = queue_.front();
    queue_.pop_front();
    decoding_ = wanted.file;
    lock.unlock();
    Decoded d;
    if (auto state = ImageStore::fileState(wanted.file)) {
      d.mtime = state->mtime;
      d.size = state->size;
      d.picture = Picture::decodeFile(wanted.file, wanted.shown);
      // Its first frame finds what it covers worked out too.
      if (d.picture) d.picture->coverage();
    }
    lock.lock();
    decoding_.reset();
    decoded_[wanted.file] = std::move(d);
    done_.notify_all();
  }
  running_ = false;
}

std::optional<PicturePreloader::Decoded> PicturePreloader::take(const std::filesystem::path& file) {
  std::unique_lock lock(mutex_);
  auto queued =
      std::find_if(queue_.begin(), queue_.end(), [&](const Wanted& w) { return w.file == file; });
  if (queued != queue_.end()) {
    queue_.erase(queued);
    return std::nullopt;
  }
  done_.wait(lock, [&] { return decoding_ != file; });
  auto it = decoded_.find(file);
  if (it == decoded_.end()) return std::nullopt;
  Decoded d = std::move(it->second);
  decoded_.erase(it);
  return d;
}

}  // namespace engine
