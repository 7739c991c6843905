#pragma once

// The desktop photo library: the JPEG and PNG files of a folder (a setting), offered in name
// order in the engine's picture chooser. The chosen file is copied as it is (the engine reads
// both kinds).
// Supports: the library, through the engine-drawn chooser (its first twelve pictures).
// Lacks: the system's own picker and a camera (a camera pick ends without a picture).

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/platform/Photos.h"
#include "engine/ui/PhotoChooser.h"

namespace engine {

class DesktopPhotos final : public Photos {
 public:
  DesktopPhotos(Loop& loop, PhotoChooser& chooser, std::filesystem::path temporaryDir,
                std::filesystem::path folder);

  // MIVARA_PICTURES, else ~/Pictures.
  static std::filesystem::path folderFromEnvironment();

  void pick(PhotoSource source, const std::string& name, Done done) override;

 private:
  // The folder's pictures in name order; empty when it holds none.
  std::vector<std::filesystem::path> pictures() const;

  Loop& loop_;
  PhotoChooser& chooser_;
  std::filesystem::path temporaryDir_;
  std::filesystem::path folder_;
};

}  // namespace engine
