/*
 * Creates a separate folder tree for each instance and deletes it with the instance.
 */
#include "support/TempDirectories.h"

#include <unistd.h>

#include <atomic>
#include <string>

namespace enginetest {

namespace fs = std::filesystem;

namespace {
fs::path freshRoot() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test runs apart, and the counter separates fixtures within one
  // process.
  auto p = fs::temp_directory_path() /
           ("mivara-data-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}
}  // namespace

TempDirectories::TempDirectories()
    : root(freshRoot()), dirs{root / "resource", root / "documents", root / "temporary"} {
  for (const auto& d : {dirs.resource, dirs.documents, dirs.temporary}) fs::create_directories(d);
}

TempDirectories::~TempDirectories() {
  // With an error code, a failed removal is ignored instead of throwing from the destructor.
  std::error_code ec;
  fs::remove_all(root, ec);
}

}  // namespace enginetest
