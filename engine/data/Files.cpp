#include "engine/data/Files.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {

bool doesFileExist(const std::string& name, Dir dir, const Directories& dirs) {
  const auto path = dirs.file(name, dir);
  std::error_code ec;
  // A directory opens for reading too, but it is not a file.
  if (std::filesystem::is_directory(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  return in.is_open();
}

bool isSafeFileName(std::string_view name) {
  if (name.empty() || name.size() > 200 || name.front() == '.') return false;
  for (char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool removeFile(const std::string& name, Dir dir, const Directories& dirs) {
  std::error_code ec;
  return std::filesystem::remove(dirs.file(name, dir), ec) && !ec;
}

}  // namespace engine
