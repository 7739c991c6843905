#pragma once

#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Directories.h"
#include "engine/platform/DeviceProfile.h"

namespace mivara {

// Where the build put the pictures, sounds and fonts; MIVARA_RESOURCES in the environment
// points elsewhere.
std::filesystem::path resourceDir();
// The bundled fonts, or the system's copy of the same faces.
std::filesystem::path fontDir(const std::filesystem::path& resources);
// The engine as the app wants it on this device: the content area and frame rate of its
// display configuration, the given documents and temporary directories, the build's resources.
engine::EngineSetup engineSetupFor(const engine::DeviceProfile& device,
                                   const std::filesystem::path& documents,
                                   const std::filesystem::path& temporary);

}  // namespace mivara
