#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

// Decodes picture files on a thread of its own, ahead of the moment they are first shown, so
// that moment costs no decoding on the loop. Each decoded picture is handed out once.
class PicturePreloader {
 public:
  // A file and the device pixels it will be drawn with (0 x 0: its own size).
  struct Wanted {
    std::filesystem::path file;
    ShownSize shown;
  };
  // The file's state when it was read, so a file rewritten since is read afresh.
  struct Decoded {
    PicturePtr picture;
    std::filesystem::file_time_type mtime;
    std::uintmax_t size = 0;
  };

  PicturePreloader() = default;
  ~PicturePreloader();
  PicturePreloader(const PicturePreloader&) = delete;
  PicturePreloader& operator=(const PicturePreloader&) = delete;

  // Queues the files (in order) and starts the thread if it is not running and not held. Each is
  // decoded at the size it will be shown with, as its load would decode it.
  void preload(const std::vector<Wanted>& files);
  // While held, queued files wait and no thread runs (a start keeps its processor for its
  // first frame); release starts the thread on what has been queued.
  void hold();
  void release();
  bool isHeld() const;
  // How many files wait for their decode.
  std::size_t queued() const;
  // The file's decoded picture, waiting while it is being decoded; nothing when the file was
  // not queued, or is not decoded yet (it is then taken off the queue: the caller decodes it).
  std::optional<Decoded> take(const std::filesystem::path& file);

 private:
  void run();
  // Starts the thread on the queue unless it runs or the queue is empty; under the lock.
  void startIfIdle();

  mutable std::mutex mutex_;
  std::condition_variable done_;
  std::deque<Wanted> queue_;
  std::optional<std::filesystem::path> decoding_;
  std::map<std::filesystem::path, Decoded> decoded_;
  bool stopping_ = false;
  bool held_ = false;
  // The thread ends when it finds the queue empty; a later preload starts another.
  bool running_ = false;
  std::thread worker_;
};

}  // namespace engine
