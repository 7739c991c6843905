// The window program that `mivara` starts for a window: the app on the SDL backend with the
// desktop's services.
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/backends/sdl/DesktopBrowser.h"
#include "engine/backends/sdl/DesktopFacebook.h"
#include "engine/backends/sdl/DesktopMail.h"
#include "engine/backends/sdl/DesktopPhotos.h"
#include "engine/backends/sdl/DisplayCheck.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlHost.h"
#include "engine/backends/sdl/SdlKeyboard.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "launch/AppComposition.h"
#include "launch/LaunchOptions.h"
#include "launch/LaunchRun.h"

namespace {

// An unset variable becomes an empty string, since a std::string must not be built from a null
// pointer.
std::string environment(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The order of the locals matters: the engine is given plain pointers to the services, and locals
// are destroyed in reverse order. The app, declared last, therefore goes first, while the engine
// and the services it may use still exist.
int runWindow(const mivara::LaunchOptions& options, const mivara::RunFolders& folders) {
  // Checked before anything is built, so that a start without a display ends with advice on what
  // to do.
  if (auto missing = engine::missingDisplay()) {
    std::cerr << "mivara: " << *missing
              << ": run `xvfb-run -a -s '-screen 0 1280x1200x24' scripts/demo` for a virtual "
                 "screen, or add --headless to drive the app by commands\n";
    return 1;
  }
  engine::SystemClock clock;
  engine::Engine engine(clock, mivara::setupFor(folders, options.device));
  engine::SdlWindow window("Mivara", options.device.pixelWidth, options.device.pixelHeight);
  if (!window.ok()) {
    std::cerr << "mivara: cannot open a window: " << window.error() << "\n";
    return 1;
  }
  engine::SdlHost host(engine, window);
  engine::SdlKeyboard keyboard(engine.fields());
  keyboard.attach(host);
  engine::DesktopPhotos photos(engine.loop(), engine.photoChooser(), engine.directories().temporary,
                               engine::DesktopPhotos::folderFromEnvironment());
  engine::DesktopBrowser browser;
  // Mail is built on the browser, which therefore has to be declared before it.
  engine::DesktopMail mail(browser);
  engine::SdlAudio audio(engine.loop(), engine.directories().resource);
  engine::DesktopFacebook facebook(engine.loop(), engine.http(),
                                   environment("MIVARA_FACEBOOK_GRAPH"),
                                   environment("MIVARA_FACEBOOK_TOKEN"));
  // The services are installed before the app is composed and started, so it finds them in place
  // from its first step.
  engine.setPhotos(&photos);
  engine.setBrowser(&browser);
  engine.setMail(&mail);
  engine.setAudio(&audio);
  engine.setFacebook(&facebook);
  auto app = mivara::composeApp(engine, mivara::settingsFor(options));
  app->start();
  // The exit status is returned only after the host's loop has ended.
  host.run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  mivara::LaunchOptions options;
  // A value here means the run is over already: 0 after --help, 2 after a refusal. A failure later
  // on, with the folders, the display or the window, gives 1.
  if (auto status = mivara::readCommandLine(argc, argv, options)) return *status;
  // The folders go when main returns: the temporary one, made for this run, with them.
  const auto folders = mivara::prepareFolders(options);
  if (!folders) return 1;
  // The folders belong to main and so outlast the engine, whose directories lie in them.
  return runWindow(options, *folders);
}
