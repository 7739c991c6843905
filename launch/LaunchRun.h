#pragma once

#include <optional>

#include "app/Settings.h"
#include "engine/Engine.h"
#include "launch/LaunchOptions.h"

namespace mivara {

// What both programs behind `mivara` do before they run: the app in a window lives in a program
// of its own, so a headless start never loads the window and sound libraries.

// Reads the command line and MIVARA_HOSTNAME into options; on a refusal it prints the reason and
// the usage, and gives the exit status.
std::optional<int> readCommandLine(int argc, char** argv, LaunchOptions& options);
// One fresh, owner-only temporary directory for the run where none is given; false (said on
// the error stream) when none can be made.
bool makeTemporary(LaunchOptions& options);
// The engine's directories made and set up for the device.
engine::EngineSetup setupFor(const LaunchOptions& options, const engine::DeviceProfile& device);
Settings settingsFor(const LaunchOptions& options);
// Runs the window program beside this one with the same arguments; returns only when that
// program cannot be started.
int runWindowProgram(char** argv);

}  // namespace mivara
