#pragma once

#include <filesystem>

#include "engine/core/Directories.h"

namespace enginetest {

// Resource, documents and temporary directories under a fresh folder, removed again at the end.
struct TempDirectories {
  TempDirectories();
  ~TempDirectories();
  TempDirectories(const TempDirectories&) = delete;
  TempDirectories& operator=(const TempDirectories&) = delete;

  std::filesystem::path root;
  engine::Directories dirs;
};

}  // namespace enginetest
