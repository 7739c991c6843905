#pragma once

// The desktop browser: hands the address to the system opener (xdg-open), started directly
// with the address as its one argument, never through a shell.
// Supports: any address the opener knows (http, https, mailto).
// Lacks: any report of whether the opener could show it.

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/platform/Browser.h"

namespace engine {

class DesktopBrowser final : public Browser {
 public:
  explicit DesktopBrowser(std::string opener = "xdg-open");
  ~DesktopBrowser() override;
  DesktopBrowser(const DesktopBrowser&) = delete;
  DesktopBrowser& operator=(const DesktopBrowser&) = delete;

  void openURL(const std::string& url) override { launch(url); }

  // Starts the opener (found on PATH) with the address; its process id, or -1 when it could
  // not be started.
  pid_t launch(const std::string& url);

 private:
  // Collects openers that have finished, so none lingers as a zombie.
  void reap();

  std::string opener_;
  std::vector<pid_t> running_;
};

}  // namespace engine
