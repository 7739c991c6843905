#pragma once

#include <optional>

#include "app/Settings.h"
#include "engine/Engine.h"
#include "launch/LaunchOptions.h"
#include "launch/RunFolders.h"

namespace mivara {

// What both programs behind `mivara` do before they run: the app in a window lives in a program
// of its own, so a headless start never loads the window and sound libraries.

// Reads the command line and MIVARA_HOSTNAME into options; on a refusal (a service address
// the app may not use among them) it prints the reason, and gives the exit status.
std::optional<int> readCommandLine(int argc, char** argv, LaunchOptions& options);
// The documents folder and, where none is given, one fresh, owner-only temporary folder for the
// run, removed when the result goes; nothing (said on the error stream) when they cannot be made.
std::optional<RunFolders> prepareFolders(const LaunchOptions& options);
// The engine set up for the device on the run's folders.
engine::EngineSetup setupFor(const RunFolders& folders, const engine::DeviceProfile& device);
Settings settingsFor(const LaunchOptions& options);
// Runs the window program beside this one with the same arguments; returns only when that
// program cannot be started.
int runWindowProgram(char** argv);

}  // namespace mivara
