// The launcher: picks the backend, sets up the engine for the device, boots the app.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/backends/headless/CommandDriver.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/headless/HeadlessServices.h"
#include "engine/backends/headless/PhotoCommands.h"
#include "engine/backends/headless/UiCommands.h"
#include "engine/backends/sdl/DesktopBrowser.h"
#include "engine/backends/sdl/DesktopFacebook.h"
#include "engine/backends/sdl/DesktopMail.h"
#include "engine/backends/sdl/DesktopPhotos.h"
#include "engine/backends/sdl/DisplayCheck.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlHost.h"
#include "engine/backends/sdl/SdlKeyboard.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/data/Files.h"
#include "launch/AppComposition.h"
#include "launch/LaunchOptions.h"
#include "launch/LaunchSetup.h"
#include "launch/RunFolders.h"
#include "launch/ServiceAddressCheck.h"

namespace fs = std::filesystem;

namespace {

std::string environment(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

fs::path documentsFor(const mivara::LaunchOptions& o) {
  if (o.documents) return *o.documents;
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : "/tmp") / ".local/share/mivara/documents";
}

engine::EngineSetup setupFor(const mivara::RunFolders& folders,
                             const engine::DeviceProfile& device) {
  return mivara::engineSetupFor(device, folders.documents(), folders.temporary());
}

mivara::Settings settingsFor(const mivara::LaunchOptions& o) {
  mivara::Settings s;
  if (!o.hostname.empty()) s.hostname = o.hostname;
  return s;
}

// The headless app with the phone services the command driver answers for; they are made
// before the app and go after it.
struct HeadlessApp {
  HeadlessApp(engine::Engine& engine, mivara::Settings settings)
      : services(engine), app(mivara::composeApp(engine, std::move(settings))) {}

  engine::HeadlessServices services;
  std::unique_ptr<mivara::App> app;
};

int runHeadless(const mivara::LaunchOptions& options, const mivara::RunFolders& folders) {
  auto factory = [&options, &folders](const engine::DeviceProfile& device) {
    auto session = std::make_unique<engine::HeadlessSession>();
    session->clock = std::make_unique<engine::VirtualClock>();
    session->engine = std::make_unique<engine::Engine>(*session->clock, setupFor(folders, device));
    session->host = std::make_unique<engine::HeadlessHost>(*session->engine, *session->clock);
    auto run = std::make_shared<HeadlessApp>(*session->engine, settingsFor(options));
    run->app->start();
    session->app = run;
    return session;
  };
  engine::CommandDriver driver(factory, options.device);
  engine::addUiCommands(driver);
  engine::addPhotoCommands(driver);
  driver.run(std::cin, std::cout);
  return 0;
}

int runWindow(const mivara::LaunchOptions& options, const mivara::RunFolders& folders) {
  if (auto missing = engine::missingDisplay()) {
    std::cerr << "mivara: " << *missing
              << ": run `xvfb-run -a scripts/demo` for a virtual "
                 "screen, or add --headless to drive the app by commands\n";
    return 1;
  }
  engine::SystemClock clock;
  engine::Engine engine(clock, setupFor(folders, options.device));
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
  engine::DesktopMail mail(browser);
  engine::SdlAudio audio(engine.loop(), engine.directories().resource);
  engine::DesktopFacebook facebook(engine.loop(), engine.http(),
                                   environment("MIVARA_FACEBOOK_GRAPH"),
                                   environment("MIVARA_FACEBOOK_TOKEN"));
  engine.setPhotos(&photos);
  engine.setBrowser(&browser);
  engine.setMail(&mail);
  engine.setAudio(&audio);
  engine.setFacebook(&facebook);
  auto app = mivara::composeApp(engine, settingsFor(options));
  app->start();
  host.run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  mivara::LaunchOptions options;
  if (const char* h = std::getenv("MIVARA_HOSTNAME")) options.hostname = h;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (auto error = mivara::LaunchOptions::parse(args, options)) {
    std::cerr << "mivara: " << *error << "\n" << mivara::LaunchOptions::usage();
    return 2;
  }
  // A refused address would only ever show "Controleer je internetverbinding." in the app.
  const std::string address =
      options.hostname.empty() ? mivara::Settings{}.hostname : options.hostname;
  if (auto problem = mivara::serviceAddressProblem(
          address, options.hostname.empty() ? "the built-in service address" : "MIVARA_HOSTNAME")) {
    std::cerr << "mivara: " << *problem << "\n";
    return 2;
  }
  std::string problem;
  const auto folders =
      mivara::RunFolders::prepare(documentsFor(options), options.temporary, problem);
  if (!folders) {
    std::cerr << "mivara: " << problem << "\n";
    return 1;
  }
  // The folders go when main returns: the temporary one, made for this run, with them.
  return options.headless ? runHeadless(options, *folders) : runWindow(options, *folders);
}
