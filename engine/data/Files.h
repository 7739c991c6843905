#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Directories.h"

namespace engine {

// The file opens for reading.
bool doesFileExist(const std::string& name, Dir dir, const Directories& dirs);

// Whether a name taken from outside input may be used as a file name: one segment of
// [A-Za-z0-9._-], not starting with ".", 1 to 200 bytes. It then can neither leave its
// directory nor hide as a dot file.
bool isSafeFileName(std::string_view name);

// Removes the file; true when it was there and is gone.
bool removeFile(const std::string& name, Dir dir, const Directories& dirs);

// Opens a new, owner-only file for writing ("wb"), only when nothing is at that path yet, not
// even a link: a file planted there in advance is never written through. Null when refused.
std::FILE* createExclusiveFile(const std::filesystem::path& path);

// Makes a new owner-only directory in parent, named prefix followed by random characters, that
// no one else held before. Nothing when it cannot be made.
std::optional<std::filesystem::path> createPrivateDirectory(const std::filesystem::path& parent,
                                                            std::string_view prefix);

}  // namespace engine
