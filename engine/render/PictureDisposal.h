#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

// Lets go of decoded pictures on a thread of its own: giving megabytes back to the system takes
// as long as building a page, and nothing on the loop needs to wait for it.
class PictureDisposal {
 public:
  PictureDisposal() = default;
  // Lets go of what is still handed over, then ends the thread.
  ~PictureDisposal();
  PictureDisposal(const PictureDisposal&) = delete;
  PictureDisposal& operator=(const PictureDisposal&) = delete;

  // Takes the pictures over; each goes once its last other holder lets go of it too.
  void dispose(std::vector<PicturePtr> pictures);
  // Returns once everything handed over has been let go.
  void waitUntilDone();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable done_;
  std::vector<PicturePtr> handedOver_;
  // The thread ends when it finds nothing handed over; a later dispose starts another.
  bool running_ = false;
  std::thread worker_;
};

}  // namespace engine
