#include "engine/backends/sdl/DisplayCheck.h"

#include <cstdlib>

namespace engine {

std::optional<std::string> missingDisplay(const EnvironmentLookup& environment) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = environment(name);
    if (value && *value) return std::nullopt;
  }
  return "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

std::optional<std::string> missingDisplay() {
#if defined(__APPLE__) || defined(_WIN32)
  // These desktops always have their own display; the variables are X11's and Wayland's.
  return std::nullopt;
#else
  return missingDisplay([](const char* name) { return std::getenv(name); });
#endif
}

}  // namespace engine
