/*
 * Combines the device's display configuration with the run's folders and the resource locations
 * into the setup the engine is built from.
 */
#include "launch/LaunchSetup.h"

#include <cstdlib>

#include "launch/DisplayConfiguration.h"

namespace mivara {

namespace fs = std::filesystem;

fs::path resourceDir() {
  // An empty variable counts as unset and leaves the built-in directory in place.
  if (const char* r = std::getenv("MIVARA_RESOURCES"); r && *r) return r;
  return MIVARA_RESOURCE_DIR;
}

fs::path fontDir(const fs::path& resources) {
  const fs::path bundled = resources / "fonts";
  // This one face stands for the whole folder: without it, the system folder is used, which is not
  // checked for existence.
  return fs::exists(bundled / "OpenSans-Regular.ttf")
             ? bundled
             : fs::path("/usr/share/fonts/truetype/open-sans");
}

engine::EngineSetup engineSetupFor(const engine::DeviceProfile& device, const fs::path& documents,
                                   const fs::path& temporary) {
  const auto config = DisplayConfiguration::forDevice(device);
  engine::EngineSetup s;
  s.device = device;
  s.contentWidth = config.contentWidth;
  s.contentHeight = config.contentHeight;
  s.framesPerSecond = config.framesPerSecond;
  s.antialias = config.antialias;
  s.directories.resource = resourceDir();
  s.directories.documents = documents;
  s.directories.temporary = temporary;
  // Reads the resource directory set above, so it must come after that assignment.
  s.fontDir = fontDir(s.directories.resource);
  return s;
}

}  // namespace mivara
