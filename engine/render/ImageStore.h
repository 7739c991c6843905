#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/Directories.h"
#include "engine/render/Picture.h"

namespace engine {

// The picture file chosen for a name, and the decoded picture.
struct LoadedPicture {
  PicturePtr picture;
  std::string file;  // the name actually read ("@2" variant or the plain one)
};

// Decodes PNG and JPEG files and shares a decoded picture while it is shown and its file is
// unchanged: a file rewritten under the same name (a fresh download, a new crop) is read afresh.
class ImageStore {
 public:
  explicit ImageStore(const Directories& dirs) : dirs_(dirs) {}

  // preferDouble: try name with "@2" before the extension first, then the plain name.
  // Returns an empty picture when the file is missing or cannot be decoded.
  LoadedPicture load(const std::string& name, Dir dir, bool preferDouble);
  static std::string doubleName(const std::string& name);
  static PicturePtr decodeFile(const std::filesystem::path& path);

 private:
  // Weak, so a picture lives only while something shows it.
  struct Cached {
    std::weak_ptr<const Picture> picture;
    std::filesystem::file_time_type mtime;
    std::uintmax_t size = 0;
  };
  PicturePtr loadFile(const std::filesystem::path& path);

  const Directories& dirs_;
  std::map<std::filesystem::path, Cached> cache_;
};

}  // namespace engine
