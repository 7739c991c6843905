#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "assets/generator/PictureRegistry.h"
#include "assets/generator/PictureRenderer.h"

namespace assets {

// Writes every registered picture into the resource directory, as the plain file and as the
// "@2" file with twice the pixels.
class Generator {
 public:
  Generator(engine::Display& display, std::filesystem::path resourceDir);

  // False when any picture could not be drawn or written; errors() says which.
  bool writeAll(const PictureRegistry& registry);
  // Removes the pictures under images/ that no source draws any more, so that a dropped picture
  // cannot linger in a build and hide that something still asks for it.
  void removeStale();
  const std::vector<std::string>& errors() const { return errors_; }
  std::size_t written() const { return written_.size(); }

 private:
  bool writeOne(const PictureSpec& props, int scale);

  PictureRenderer renderer_;
  std::filesystem::path resourceDir_;
  std::set<std::filesystem::path> written_;
  std::vector<std::string> errors_;
};

}  // namespace assets
