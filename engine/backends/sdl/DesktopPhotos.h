#pragma once

// The desktop photo library: the JPEG and PNG files of a folder (a setting), taken in name
// order, one per pick, starting again after the last. The file is copied as it is (the
// engine reads both kinds).
// Supports: the library.
// Lacks: a chooser of its own (a pick takes the next picture) and a camera (a camera pick ends
// without a picture).

#include <filesystem>
#include <string>

#include "engine/core/Loop.h"
#include "engine/platform/Photos.h"

namespace engine {

class DesktopPhotos final : public Photos {
 public:
  DesktopPhotos(Loop& loop, std::filesystem::path temporaryDir, std::filesystem::path folder);

  // MIVARA_PICTURES, else ~/Pictures.
  static std::filesystem::path folderFromEnvironment();

  void pick(PhotoSource source, const std::string& name, Done done) override;

 private:
  // The picture after the one taken last; empty when the folder holds none.
  std::filesystem::path nextPicture();

  Loop& loop_;
  std::filesystem::path temporaryDir_;
  std::filesystem::path folder_;
  std::filesystem::path lastTaken_;
};

}  // namespace engine
