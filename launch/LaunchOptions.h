#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DeviceProfile.h"

namespace mivara {

// What the launcher was asked on its command line and in its environment.
struct LaunchOptions {
  bool headless = false;
  // --help: print the usage and stop.
  bool help = false;
  engine::DeviceProfile device;
  std::optional<std::filesystem::path> documents;
  std::optional<std::filesystem::path> temporary;
  // The web service's base address (MIVARA_HOSTNAME); empty keeps the built-in setting.
  std::string hostname;

  // Returns an error text, or nothing when the arguments were understood.
  static std::optional<std::string> parse(const std::vector<std::string>& args, LaunchOptions& out);
  static const char* usage();
};

}  // namespace mivara
