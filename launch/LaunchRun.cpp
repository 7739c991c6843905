/*
 * Holds the start-up steps the launcher and the window program share: reading the options,
 * preparing the folders and deriving the engine setup and app settings. readCommandLine comes
 * first, since the other steps build on its options. The launcher can also replace itself with the
 * window program, which then reads the same arguments again.
 */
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

#include "launch/LaunchSetup.h"
#include "launch/ServiceAddressCheck.h"

namespace mivara {

namespace fs = std::filesystem;

namespace {
constexpr const char* kWindowProgram = "mivara-window";
}  // namespace

std::optional<int> readCommandLine(int argc, char** argv, LaunchOptions& options) {
  if (const char* h = std::getenv("MIVARA_HOSTNAME")) options.hostname = h;
  std::vector<std::string> args(argv + 1, argv + argc);
  // An error here is misuse, with status 2 and the usage on the error stream; asking for help is a
  // success, with status 0 and the usage on standard output.
  if (auto error = LaunchOptions::parse(args, options)) {
    std::cerr << "mivara: " << *error << "\n" << LaunchOptions::usage();
    return 2;
  }
  // Help is answered before the address is checked, so it works even with a refused
  // MIVARA_HOSTNAME.
  if (options.help) {
    std::cout << LaunchOptions::usage();
    return 0;
  }
  // A refused address would only ever show "Controleer je internetverbinding." in the app.
  const bool fromEnvironment = !options.hostname.empty();
  if (auto problem = serviceAddressProblem(
          fromEnvironment ? options.hostname : Settings{}.hostname,
          fromEnvironment ? "MIVARA_HOSTNAME" : "the built-in service address")) {
    std::cerr << "mivara: " << *problem << "\n";
    return 2;
  }
  return std::nullopt;
}

std::optional<RunFolders> prepareFolders(const LaunchOptions& o) {
  fs::path documents;
  if (o.documents) {
    documents = *o.documents;
  } else {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to /tmp.
    documents = fs::path(home && *home ? home : "/tmp") / ".local/share/mivara/documents";
  }
  std::string problem;
  auto folders = RunFolders::prepare(documents, o.temporary, problem);
  if (!folders) std::cerr << "mivara: " << problem << "\n";
  return folders;
}

engine::EngineSetup setupFor(const RunFolders& folders, const engine::DeviceProfile& device) {
  return engineSetupFor(device, folders.documents(), folders.temporary());
}

Settings settingsFor(const LaunchOptions& o) {
  Settings s;
  if (!o.hostname.empty()) s.hostname = o.hostname;
  return s;
}

int runWindowProgram(char** argv) {
  std::error_code ec;
  // The link gives the real path of the running program, even when it was found through PATH;
  // argv[0] serves only if the link cannot be read. A launcher at /opt/app/mivara leads to
  // /opt/app/mivara-window.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  const fs::path program = (ec ? fs::path(argv[0]) : self).parent_path() / kWindowProgram;
  const std::string path = program.string();
  // On success execv does not return, so the lines below run only when it fails.
  execv(path.c_str(), argv);
  std::cerr << "mivara: cannot start " << path << ": " << std::strerror(errno) << "\n";
  return 1;
}

}  // namespace mivara
