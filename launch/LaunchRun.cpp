#include "launch/LaunchRun.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/data/Files.h"
#include "launch/LaunchSetup.h"

namespace mivara {

namespace fs = std::filesystem;

namespace {
constexpr const char* kWindowProgram = "mivara-window";
}  // namespace

std::optional<int> readCommandLine(int argc, char** argv, LaunchOptions& options) {
  if (const char* h = std::getenv("MIVARA_HOSTNAME")) options.hostname = h;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (auto error = LaunchOptions::parse(args, options)) {
    std::cerr << "mivara: " << *error << "\n" << LaunchOptions::usage();
    return 2;
  }
  if (options.help) {
    std::cout << LaunchOptions::usage();
    return 0;
  }
  return std::nullopt;
}

bool makeTemporary(LaunchOptions& options) {
  // Under a name no one could take in advance.
  if (!options.temporary)
    options.temporary = engine::createPrivateDirectory(fs::temp_directory_path(), "mivara-");
  if (!options.temporary) {
    std::cerr << "mivara: cannot make a temporary directory\n";
    return false;
  }
  return true;
}

// The documents directory lasts between runs; the temporary one is fresh for every run.
engine::EngineSetup setupFor(const LaunchOptions& o, const engine::DeviceProfile& device) {
  fs::path documents;
  if (o.documents) {
    documents = *o.documents;
  } else {
    const char* home = std::getenv("HOME");
    documents = fs::path(home && *home ? home : "/tmp") / ".local/share/mivara/documents";
  }
  const fs::path& temporary = *o.temporary;  // makeTemporary gave one where none was given
  std::error_code ec;
  fs::create_directories(documents, ec);
  fs::create_directories(temporary, ec);
  return engineSetupFor(device, documents, temporary);
}

Settings settingsFor(const LaunchOptions& o) {
  Settings s;
  if (!o.hostname.empty()) s.hostname = o.hostname;
  return s;
}

int runWindowProgram(char** argv) {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  const fs::path program = (ec ? fs::path(argv[0]) : self).parent_path() / kWindowProgram;
  const std::string path = program.string();
  execv(path.c_str(), argv);
  std::cerr << "mivara: cannot start " << path << ": " << std::strerror(errno) << "\n";
  return 1;
}

}  // namespace mivara
