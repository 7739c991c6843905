// The launcher: drives the app headless by commands, or hands a window start to the window
// program beside it (which alone links the window and sound libraries).
#include <iostream>
#include <memory>

#include "engine/backends/headless/CommandDriver.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/headless/HeadlessServices.h"
#include "engine/backends/headless/PhotoCommands.h"
#include "engine/backends/headless/UiCommands.h"
#include "launch/AppComposition.h"
#include "launch/LaunchOptions.h"
#include "launch/LaunchRun.h"

namespace {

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
    session->engine =
        std::make_unique<engine::Engine>(*session->clock, mivara::setupFor(folders, device));
    session->host = std::make_unique<engine::HeadlessHost>(*session->engine, *session->clock);
    auto run = std::make_shared<HeadlessApp>(*session->engine, mivara::settingsFor(options));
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

}  // namespace

int main(int argc, char** argv) {
  mivara::LaunchOptions options;
  if (auto status = mivara::readCommandLine(argc, argv, options)) return *status;
  if (!options.headless) return mivara::runWindowProgram(argv);
  // The folders go when main returns: the temporary one, made for this run, with them.
  const auto folders = mivara::prepareFolders(options);
  if (!folders) return 1;
  return runHeadless(options, *folders);
}
