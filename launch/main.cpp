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

namespace fs = std::filesystem;

namespace {

std::string environment(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The documents directory lasts between runs; the temporary one is fresh for every run.
engine::EngineSetup setupFor(const mivara::LaunchOptions& o, const engine::DeviceProfile& device) {
  fs::path documents;
  if (o.documents) {
    documents = *o.documents;
  } else {
    const char* home = std::getenv("HOME");
    documents = fs::path(home && *home ? home : "/tmp") / ".local/share/mivara/documents";
  }
  const fs::path& temporary = *o.temporary;  // main makes one when none is given
  std::error_code ec;
  fs::create_directories(documents, ec);
  fs::create_directories(temporary, ec);
  return mivara::engineSetupFor(device, documents, temporary);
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

int runHeadless(const mivara::LaunchOptions& options) {
  auto factory = [&options](const engine::DeviceProfile& device) {
    auto session = std::make_unique<engine::HeadlessSession>();
    session->clock = std::make_unique<engine::VirtualClock>();
    session->engine = std::make_unique<engine::Engine>(*session->clock, setupFor(options, device));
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

int runWindow(const mivara::LaunchOptions& options) {
  if (auto missing = engine::missingDisplay()) {
    std::cerr << "mivara: " << *missing
              << ": run `xvfb-run -a -s '-screen 0 1280x1200x24' scripts/demo` for a virtual "
                 "screen, or add --headless to drive the app by commands\n";
    return 1;
  }
  engine::SystemClock clock;
  engine::Engine engine(clock, setupFor(options, options.device));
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
  if (options.help) {
    std::cout << mivara::LaunchOptions::usage();
    return 0;
  }
  // One fresh, owner-only directory for the run, under a name no one could take in advance.
  if (!options.temporary)
    options.temporary = engine::createPrivateDirectory(fs::temp_directory_path(), "mivara-");
  if (!options.temporary) {
    std::cerr << "mivara: cannot make a temporary directory\n";
    return 1;
  }
  return options.headless ? runHeadless(options) : runWindow(options);
}
