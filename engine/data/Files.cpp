/*
 * File helpers that report failure through their return values: error codes replace filesystem
 * exceptions, and the creating functions return null or nothing. Names combined with a Dir are
 * resolved through Directories and are not checked here; isSafeFileName() is a separate test for
 * the caller to make first.
 */
#include "engine/data/Files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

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
  // Refusing a leading dot also rules out "." and "..".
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
  // A missing file returns false without setting ec. An empty directory is removed as well.
  return std::filesystem::remove(dirs.file(name, dir), ec) && !ec;
}

std::FILE* createExclusiveFile(const std::filesystem::path& path) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "wb");
  // Once fdopen succeeds the stream owns the descriptor; on failure it must be closed here or it
  // leaks.
  if (file == nullptr) ::close(fd);
  return file;
}

std::optional<std::filesystem::path> createPrivateDirectory(const std::filesystem::path& parent,
                                                            std::string_view prefix) {
  // mkdtemp makes the directory 0700 and fails rather than take a name that exists.
  std::string pattern = (parent / prefix).string() + "XXXXXX";
  // mkdtemp replaces the X characters in place, so pattern then holds the real path.
  if (::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
  return std::filesystem::path(pattern);
}

}  // namespace engine
