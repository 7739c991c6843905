#include "engine/backends/sdl/DesktopBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <utility>

extern char** environ;

namespace engine {

DesktopBrowser::DesktopBrowser(std::string opener) : opener_(std::move(opener)) {}

DesktopBrowser::~DesktopBrowser() {
  // Openers still running are left to finish on their own.
  reap();
}

pid_t DesktopBrowser::launch(const std::string& url) {
  reap();
  std::string program = opener_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = -1;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
  running_.push_back(pid);
  return pid;
}

void DesktopBrowser::reap() {
  std::erase_if(running_, [](pid_t pid) {
    int status = 0;
    // Also drops a process already collected elsewhere (ECHILD).
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

}  // namespace engine
