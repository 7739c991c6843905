#pragma once

// Whether the desktop has a display to open a window on. Without one, SDL falls back to an
// off-screen window that nobody sees and the app would run on unseen, so the launcher asks
// first. A video driver chosen in SDL_VIDEODRIVER is left to SDL.

#include <functional>
#include <optional>
#include <string>

namespace engine {

// Reads one environment variable: nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Nothing when a window can be shown; otherwise the reason, to be part of one line.
std::optional<std::string> missingDisplay(const EnvironmentLookup& environment);
// The same for this process's environment.
std::optional<std::string> missingDisplay();

}  // namespace engine
