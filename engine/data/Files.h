#pragma once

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

}  // namespace engine
