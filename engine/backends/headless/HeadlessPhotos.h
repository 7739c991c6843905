#pragma once

// The headless photo library and camera: a pick waits until the test or the command driver
// delivers a file, or leaves the picker.
// Supports: both sources; any picture file (copied as it is).
// Lacks: a chooser; nothing happens until deliver() or deliverNothing().

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Loop.h"
#include "engine/platform/Photos.h"

namespace engine {

class HeadlessPhotos final : public Photos {
 public:
  HeadlessPhotos(Loop& loop, std::filesystem::path temporaryDir);

  void pick(PhotoSource source, const std::string& name, Done done) override;

  // The pick that waits for an answer.
  bool pending() const { return pending_.has_value(); }
  std::optional<PhotoSource> pendingSource() const;
  std::string pendingName() const { return pending_ ? pending_->name : std::string(); }

  // Answers the waiting pick with a copy of the file; false (and nothing written) when no pick
  // waits or the file cannot be copied, in which case the pick ends without a picture.
  bool deliver(const std::filesystem::path& picture);
  // The user leaves the picker: the waiting pick ends without a picture.
  bool deliverNothing();

 private:
  struct Pick {
    PhotoSource source;
    std::string name;
    Done done;
  };
  void answer(bool written);

  Loop& loop_;
  std::filesystem::path temporaryDir_;
  std::optional<Pick> pending_;
};

}  // namespace engine
