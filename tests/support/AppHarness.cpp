#include "support/AppHarness.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "app/Settings.h"
#include "engine/data/Statement.h"
#include "launch/AppComposition.h"
#include "launch/LaunchSetup.h"

namespace mivaratest {

namespace fs = std::filesystem;

namespace {
// Far beyond any wait of a test, so only the test ends a call it holds.
constexpr long kTransferLimitMs = 10 * 60 * 1000;
}  // namespace

AppHarness::AppHarness(HarnessOptions options) : options_(std::move(options)) {
  service_ = options_.service;
  if (!service_) {
    ownService_ = std::make_unique<standin::Service>(testServiceOptions());
    ownService_->start();
    service_ = ownService_.get();
  }
}

AppHarness::~AppHarness() = default;

standin::ServiceOptions AppHarness::testServiceOptions() {
  // The app and the service share one process, and on a loaded machine the app's one thread
  // may come to send its request, or to read the answer, seconds after the connection opened:
  // a client that is merely slow is not cut off. A kept-alive connection still closes after
  // the service's own idle time, so idle ones never hold the workers.
  using namespace std::chrono_literals;
  standin::ServiceOptions options;
  options.clientTimes.firstRequest = 60s;
  options.clientTimes.headers = 60s;
  options.clientTimes.request = 120s;
  options.clientTimes.answer = 120s;
  return options;
}

void AppHarness::launch() {
  // The old run goes before the new one starts, as on a phone.
  if (launched_) {
    launched_.reset();
    dirs_.clearTemporary();
  }
  auto run = std::make_unique<LaunchedApp>();
  run->clock = std::make_unique<engine::VirtualClock>();
  engine::EngineSetup setup =
      mivara::engineSetupFor(options_.device, dirs_.documents(), dirs_.temporary());
  // The app's transfer limits are real time, while a test may hold a call at the service and
  // move the virtual clock on meanwhile, frame by frame, which a loaded machine makes slow: a
  // call ends by its answer or by the test, never by the limit.
  setup.httpTimeouts = {kTransferLimitMs, kTransferLimitMs, kTransferLimitMs};
  run->engine = std::make_unique<engine::Engine>(*run->clock, std::move(setup));
  run->host = std::make_unique<engine::HeadlessHost>(*run->engine, *run->clock);
  engine::Engine& e = *run->engine;
  run->services = std::make_unique<engine::HeadlessServices>(e);
  mivara::Settings settings;
  settings.hostname = options_.hostname.empty() ? service_->baseUrl() : options_.hostname;
  if (options_.facebookAppId) settings.facebookAppId = *options_.facebookAppId;
  run->app = mivara::composeApp(e, settings);
  run->screen = std::make_unique<ScreenView>(e);
  run->person = std::make_unique<Person>(*run->host, run->services->photos, *run->screen);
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
