#pragma once

#include <filesystem>
#include <string>

namespace engine {

enum class Dir { Resource, Documents, Temporary };

// The three directories of one app instance (per instance, so tests can run side by side).
struct Directories {
  std::filesystem::path resource;
  std::filesystem::path documents;
  std::filesystem::path temporary;

  const std::filesystem::path& of(Dir d) const {
    switch (d) {
      case Dir::Documents:
        return documents;
      case Dir::Temporary:
        return temporary;
      case Dir::Resource:
        break;
    }
    return resource;
  }
  std::filesystem::path file(const std::string& name, Dir d) const { return of(d) / name; }
};

}  // namespace engine
