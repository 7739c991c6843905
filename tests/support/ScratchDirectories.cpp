/*
 * Makes a uniquely named root with both directories in it, and removes the whole tree on
 * destruction.
 */
#include "support/ScratchDirectories.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace mivaratest {

namespace fs = std::filesystem;

namespace {

fs::path makeRoot() {
  // mkdtemp picks a name no other process or harness holds, and makes it owner-only.
  std::string pattern = (fs::temp_directory_path() / "mivara-app-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` must be writable and holds the real path
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a scratch directory in " +
                             fs::temp_directory_path().string());
  return pattern;
}

}  // namespace

// Both paths are built from root_, so root_ must stay declared first.
ScratchDirectories::ScratchDirectories()
    : root_(makeRoot()), documents_(root_ / "documents"), temporary_(root_ / "temporary") {
  fs::create_directories(documents_);
  fs::create_directories(temporary_);
}

ScratchDirectories::~ScratchDirectories() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void ScratchDirectories::clearTemporary() const {
  std::error_code ec;
  fs::remove_all(temporary_, ec);
  fs::create_directories(temporary_);
}

}  // namespace mivaratest
