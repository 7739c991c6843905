#include "support/AppHarness.h"

#include <cstdlib>
#include <stdexcept>

#include "app/DisplayConfiguration.h"
#include "app/Settings.h"
#include "engine/data/Statement.h"

namespace mivaratest {

namespace fs = std::filesystem;

namespace {

// The build's pictures and sounds; MIVARA_RESOURCES points elsewhere, as for the launcher.
fs::path resourceDir() {
  if (const char* r = std::getenv("MIVARA_RESOURCES"); r && *r) return r;
  return MIVARA_RESOURCE_DIR;
}

fs::path fontDir(const fs::path& resources) {
  const fs::path bundled = resources / "fonts";
  return fs::exists(bundled / "OpenSans-Regular.ttf")
             ? bundled
             : fs::path("/usr/share/fonts/truetype/open-sans");
}

// The engine as the launcher sets it up for the device.
engine::EngineSetup setupFor(const engine::DeviceProfile& device, const ScratchDirectories& dirs) {
  const auto config = mivara::DisplayConfiguration::forDevice(device);
  engine::EngineSetup s;
  s.device = device;
  s.contentWidth = config.contentWidth;
  s.contentHeight = config.contentHeight;
  s.framesPerSecond = config.framesPerSecond;
  s.antialias = config.antialias;
  s.directories.resource = resourceDir();
  s.directories.documents = dirs.documents();
  s.directories.temporary = dirs.temporary();
  s.fontDir = fontDir(s.directories.resource);
  return s;
}

}  // namespace

AppHarness::AppHarness(HarnessOptions options) : options_(std::move(options)) {
  service_ = options_.service;
  if (!service_) {
    ownService_ = std::make_unique<standin::Service>();
    ownService_->start();
    service_ = ownService_.get();
  }
}

AppHarness::~AppHarness() = default;

void AppHarness::launch() {
  // The old run goes before the new one starts, as on a phone.
  if (launched_) {
    launched_.reset();
    dirs_.clearTemporary();
  }
  auto run = std::make_unique<LaunchedApp>();
  run->clock = std::make_unique<engine::VirtualClock>();
  run->engine = std::make_unique<engine::Engine>(*run->clock, setupFor(options_.device, dirs_));
  run->host = std::make_unique<engine::HeadlessHost>(*run->engine, *run->clock);
  engine::Engine& e = *run->engine;
  run->photos = std::make_unique<engine::HeadlessPhotos>(e.loop(), dirs_.temporary());
  run->browser = std::make_unique<engine::HeadlessBrowser>();
  run->audio = std::make_unique<engine::HeadlessAudio>(e.loop(), e.directories().resource);
  run->mail = std::make_unique<engine::HeadlessMail>();
  run->facebook = std::make_unique<engine::HeadlessFacebook>(e.loop());
  // As the launcher does: the app finds them on the engine once it starts.
  e.setPhotos(run->photos.get());
  e.setBrowser(run->browser.get());
  e.setAudio(run->audio.get());
  e.setMail(run->mail.get());
  e.setFacebook(run->facebook.get());
  mivara::Settings settings;
  settings.hostname = service_->baseUrl();
  run->app = std::make_unique<mivara::App>(e, settings);
  run->screen = std::make_unique<ScreenView>(e);
  run->person = std::make_unique<Person>(*run->host, *run->photos, *run->screen);
  launched_ = std::move(run);
  launched_->app->start();
  launched_->host->advance(0);
}

LaunchedApp& AppHarness::running() {
  if (!launched_) throw std::logic_error("the app is not launched: call launch() first");
  return *launched_;
}

std::vector<std::vector<std::string>> AppHarness::storeRows(
    std::string_view sql, std::initializer_list<std::string_view> values) {
  engine::Statement statement = store().prepare(sql);
  if (!statement.isValid() || !statement.bindAll(values))
    throw std::runtime_error("cannot run on the app's store: " + std::string(sql));
  std::vector<std::vector<std::string>> rows;
  auto step = statement.step();
  for (; step == engine::Statement::Step::Row; step = statement.step()) {
    std::vector<std::string> row;
    for (int i = 0; i < statement.columnCount(); ++i) row.push_back(statement.column(i));
    rows.push_back(std::move(row));
  }
  if (step == engine::Statement::Step::Error)
    throw std::runtime_error("the query on the app's store failed: " + std::string(sql));
  return rows;
}

}  // namespace mivaratest
