// The mood wall's cost on the CPU renderer at two pixels per unit: drawing a page of 20 cards
// into a fresh wall, and one frame of the wall while it glides over photo cards. The app runs
// headless against the stand-in service on loopback, as in the tests; waiting for the network
// is never timed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/account/Session.h"
#include "app/launch/AppComposition.h"
#include "app/launch/DisplayConfiguration.h"
#include "community/MoodwallScreen.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/data/JsonValue.h"
#include "service/DemoPictures.h"
#include "service/Service.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPosts = 40;

class WallRun {
 public:
  WallRun() {
    service_.start();
    seed();
    const engine::DeviceProfile device{"Desktop", 640, 1140};
    const auto config = mivara::DisplayConfiguration::forDevice(device);
    engine::EngineSetup setup;
    setup.device = device;
    setup.contentWidth = config.contentWidth;
    setup.contentHeight = config.contentHeight;
    setup.framesPerSecond = config.framesPerSecond;
    setup.antialias = config.antialias;
    setup.directories.resource = MIVARA_RESOURCE_DIR;
    setup.directories.documents = root_ / "documents";
    setup.directories.temporary = root_ / "temporary";
    fs::create_directories(setup.directories.documents);
    fs::create_directories(setup.directories.temporary);
    setup.fontDir = fs::path(MIVARA_RESOURCE_DIR) / "fonts";
    engine_ = std::make_unique<engine::Engine>(clock_, setup);
    host_ = std::make_unique<engine::HeadlessHost>(*engine_, clock_);
    mivara::Settings settings;
    settings.hostname = service_.baseUrl();
    app_ = mivara::composeApp(*engine_, settings);
    app_->start();
    settle(2000);
    // Signed in as the session check leaves it.
    mivara::SignedInAccount account;
    account.sessionid = service_.seed().openSession(reader_.id);
    account.row.uniqueuserid = reader_.uniqueuserid;
    app_->session().storeSignedInAccount(account);
  }
  ~WallRun() {
    app_.reset();
    host_.reset();
    engine_.reset();
    service_.stop();
    fs::remove_all(root_);
  }

  // A wall built afresh, before its first page request goes out.
  mivara::MoodwallScreen& freshWall() {
    auto& scenes = engine_->scenes();
    scenes.gotoScene("prikbord");
    host_->advance(0);
    scenes.gotoScene("moodwall");
    host_->advance(0);
    return wall();
  }
  mivara::MoodwallScreen& wall() {
    return *dynamic_cast<mivara::MoodwallScreen*>(engine_->scenes().builtScene("moodwall"));
  }
  // Page 1 or 2 of the sample posts, as the service writes it.
  const mivara::FeedPage& page(int n) const { return pages_[static_cast<std::size_t>(n - 1)]; }

  void settle(double ms = 0) {
    host_->advance(ms);
    host_->idle();
    host_->advance(0);
  }
  engine::HeadlessHost& host() { return *host_; }
  engine::Engine& engine() { return *engine_; }

 private:
  void seed() {
    const std::string digest(32, 'a');
    reader_ = service_.seed().createUser({"sanne", "sanne@example.nl", digest, true, "", "", ""});
    service_.seed().createUser(
        {"Marieke", "marieke@example.nl", digest, true, "", "marieke.jpg", ""});
    service_.seed().storePicture(
        standin::PictureKind::Profile, "marieke.jpg",
        standin::DemoPictures::gradient(120, 120, {226, 1, 123}, {253, 186, 77}, {255, 255, 255}));
    const auto photo =
        standin::DemoPictures::gradient(273, 224, {117, 190, 233}, {253, 186, 77}, {255, 255, 255});
    std::string entries[2];
    for (int i = 0; i < kPosts; ++i) {
      const std::string name = "foto" + std::to_string(i) + ".jpg";
      service_.seed().storePicture(standin::PictureKind::Post, name, photo);
      char time[32];
      std::snprintf(time, sizeof time, "2024-05-01 %02d:%02d:00", 12 - i / 60, 59 - i % 60);
      std::string& e = entries[i / 20];
      e += (e.empty() ? "" : ",") + std::string(R"({"id": ")") + std::to_string(i + 1) +
           R"(", "username": "Marieke", "publish_at": ")" + time +
           R"(", "description": "Vandaag een stukje gewandeld langs het water.", "image": ")" +
           (i % 3 == 2 ? "" : name) +
           R"(", "profile_photo": "marieke.jpg", "exercise_type_id": ")" +
           (i % 7 == 6 ? "1" : "0") + R"(", "sum_like": ")" + (i % 2 ? "1" : "0") +
           R"(", "sum_sterkte": "1", "sum_reaction": 2})";
    }
    for (int p = 0; p < 2; ++p) {
      const std::string body =
          R"({"status": "OK", "new_posts": 0, "total_posts": 40, "posts": [)" + entries[p] + "]}";
      pages_.push_back(mivara::FeedPage::read(*engine::JsonValue::parse(body)));
    }
  }

  fs::path root_ = fs::temp_directory_path() / ("mivara-feed-bench-" + std::to_string(getpid()));
  standin::Service service_;
  standin::SeededUser reader_;
  std::vector<mivara::FeedPage> pages_;
  engine::VirtualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::HeadlessHost> host_;
  std::unique_ptr<mivara::App> app_;
};

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Page 1 of a visit: a page answer of 20 entries drawn into a fresh wall's first slot, and
// the frame that shows it: 19 post cards with their icons, pictures asked for, the promo card.
// The wall's card pictures are decoded here, as on every visit.
void BM_FirstPageOfAVisit(benchmark::State& state) {
  WallRun run;
  std::vector<double> times;
  for (auto _ : state) {
    state.PauseTiming();
    mivara::MoodwallScreen& wall = run.freshWall();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    wall.feed().pageAnswered(run.page(1), 1);
    run.engine().render();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    state.PauseTiming();
    // The pictures it asked for come in untimed.
    run.settle();
    state.ResumeTiming();
  }
  state.counters["median_ms"] = median(times);
}
BENCHMARK(BM_FirstPageOfAVisit)->Unit(benchmark::kMillisecond)->Iterations(60);

// Paging on: pages 2 to 20 drawn one after the other into the wall that shows page 1, each with
// the frame after it. A promo card whose number has not shown yet in the visit decodes its
// picture; the others are decoded already.
void BM_FurtherPage(benchmark::State& state) {
  WallRun run;
  mivara::FeedPage page = run.page(2);
  page.totalPosts = 400;
  mivara::MoodwallScreen* wall = nullptr;
  int slot = mivara::PostFeed::kSlots;
  std::vector<double> times;
  for (auto _ : state) {
    state.PauseTiming();
    if (slot == mivara::PostFeed::kSlots) {
      wall = &run.freshWall();
      mivara::FeedPage first = run.page(1);
      first.totalPosts = 400;
      wall->feed().pageAnswered(first, 1);
      run.engine().render();
      run.settle();
      slot = 1;
    }
    ++slot;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    wall->feed().pageAnswered(page, slot);
    run.engine().render();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    state.PauseTiming();
    run.settle();
    state.ResumeTiming();
  }
  state.counters["median_ms"] = median(times);
}
BENCHMARK(BM_FurtherPage)->Unit(benchmark::kMillisecond)->Iterations(95);

// One frame of the wall while it glides: the glide's step and the render, over two pages of
// cards whose photos have come in. The page is flicked again whenever it comes to rest.
void BM_GlidingFrame(benchmark::State& state) {
  WallRun run;
  mivara::MoodwallScreen& wall = run.freshWall();
  // The pages come from here, not from the service: no first request, no poll.
  wall.cancelAllTimersScene();
  wall.newPostPoll().stop();
  wall.feed().pageAnswered(run.page(1), 1);
  wall.feed().pageAnswered(run.page(2), 2);
  run.settle();
  engine::HeadlessHost& host = run.host();
  const double frame = run.engine().loop().framePeriod();
  bool up = true;
  std::vector<double> times;
  for (auto _ : state) {
    if (!wall.feed().scroller().isGliding()) {
      state.PauseTiming();
      const double y = wall.content().y();
      const double bottom = wall.feed().scroller().rangeBottom();
      if (y < bottom + 2000) up = false;
      if (y > -2000) up = true;
      host.touch(engine::TouchPhase::Began, 160, up ? 450 : 150);
      for (int i = 1; i <= 3; ++i) {
        host.advance(frame);
        host.touch(engine::TouchPhase::Moved, 160, up ? 450 - 100 * i : 150 + 100 * i);
      }
      host.touch(engine::TouchPhase::Ended, 160, up ? 150 : 450);
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    host.advance(frame);
    run.engine().render();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  state.counters["median_ms"] = median(times);
}
BENCHMARK(BM_GlidingFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
