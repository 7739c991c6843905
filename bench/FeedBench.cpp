// The mood wall's cost on the CPU renderer, on the real app against the stand-in service on
// loopback, as in the tests; waiting for the network is never timed. Every figure is reported
// beside one full-surface paint timed in the same run (x_paint is the median over it).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Reference.h"
#include "bench/WallRun.h"
#include "community/friends/FriendList.h"
#include "community/friends/FriendsScreen.h"
#include "engine/backends/headless/TreeDump.h"
#include "service/DemoPictures.h"

namespace {

using benchref::msSince;
using benchwall::WallRun;
using Clock = std::chrono::steady_clock;

// The wall at rest with two pages and their photos in, drawn again whole: at 1, 2 and 3.375
// pixels per unit (320 x 568, 640 x 1136, 1080 x 1920).
void BM_WallAtRest(benchmark::State& state) {
  WallRun run(benchwall::phone(static_cast<int>(state.range(0))));
  run.wallWithPages(2);
  if (!run.photosInView()) {
    state.SkipWithError("a card in view shows no photo");
    return;
  }
  benchref::PaintReference reference;
  std::vector<double> times;
  for (auto _ : state) {
    reference.sample();
    const auto start = Clock::now();
    run.engine().render();
    times.push_back(msSince(start));
  }
  benchref::report(state, times, reference);
  // To look at the frame being measured and compare it between builds.
  if (const char* dir = std::getenv("MIVARA_BENCH_SHOT")) {
    const std::string base = std::string(dir) + "/wall-" + std::to_string(state.range(0));
    run.engine().canvas().writePng(base + ".png");
    std::ofstream(base + ".json") << engine::dumpTree(run.engine().display().stage()).dump(1);
  }
}
BENCHMARK(BM_WallAtRest)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(300);

// Page 1 of a visit: a page answer of 20 entries drawn into a fresh wall's first slot, and
// the frame that shows it: 19 post cards with their icons, pictures asked for, the promo card.
void BM_FirstPageOfAVisit(benchmark::State& state) {
  WallRun run;
  benchref::PaintReference reference;
  std::vector<double> times;
  for (auto _ : state) {
    state.PauseTiming();
    mivara::MoodwallScreen& wall = run.freshWall();
    reference.sample();
    state.ResumeTiming();
    const auto start = Clock::now();
    wall.feed().pageAnswered(run.page(1), 1);
    run.engine().render();
    times.push_back(msSince(start));
    state.PauseTiming();
    // The pictures it asked for come in untimed.
    run.settle();
    state.ResumeTiming();
  }
  benchref::report(state, times, reference);
}
BENCHMARK(BM_FirstPageOfAVisit)->Unit(benchmark::kMillisecond)->Iterations(60);

// Paging on: pages 2 to 20 built and drawn one after the other into the wall that shows page 1,
// each with the frame after it; the photos of each page come in untimed before the next.
void BM_FurtherPage(benchmark::State& state) {
  WallRun run;
  mivara::FeedPage page = run.page(2);
  page.totalPosts = 400;
  mivara::MoodwallScreen* wall = nullptr;
  int slot = mivara::PostFeed::kSlots;
  benchref::PaintReference reference;
  std::vector<double> times, builds;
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
    reference.sample();
    state.ResumeTiming();
    const auto start = Clock::now();
    wall->feed().pageAnswered(page, slot);
    const double built = msSince(start);
    run.engine().render();
    times.push_back(msSince(start));
    builds.push_back(built);
    state.PauseTiming();
    run.settle();
    state.ResumeTiming();
  }
  benchref::report(state, times, reference);
  state.counters["build_ms"] = benchref::quantile(builds, 0.5);
}
BENCHMARK(BM_FurtherPage)->Unit(benchmark::kMillisecond)->Iterations(95);

// One frame of the wall while it glides, at 2 pixels per unit: the glide's step and the
// render, with 1, 2 or 20 pages of cards whose photos have come in. The page is flicked again
// whenever it comes to rest.
void BM_GlidingFrame(benchmark::State& state) {
  WallRun run(benchwall::phone(1));
  mivara::MoodwallScreen& wall = run.wallWithPages(static_cast<int>(state.range(0)));
  if (!run.photosInView()) {
    state.SkipWithError("a card in view shows no photo");
    return;
  }
  engine::HeadlessHost& host = run.host();
  const double frame = run.engine().loop().framePeriod();
  bool up = true;
  benchref::PaintReference reference;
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
    state.PauseTiming();
    reference.sample();
    state.ResumeTiming();
    const auto start = Clock::now();
    host.advance(frame);
    run.engine().render();
    times.push_back(msSince(start));
  }
  benchref::report(state, times, reference);
}
BENCHMARK(BM_GlidingFrame)->Arg(1)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(600);

// The friends list of 500 followed members, each with a photo of her own, against the
// stand-in service: from the moment its answer is drawn until every row in view shows its
// thumbnail (in real time; the goal is at most 1 s). downloads is the number of thumbnail
// transfers the service saw by then, downloads_at_rest the number once the network is idle and
// the page has not moved (only the rows near the view ask).
void BM_FriendsThumbnailsInView(benchmark::State& state) {
  constexpr int kFriends = 500;
  WallRun run;
  standin::ServiceSeeder& seed = run.service().seed();
  const auto photo =
      standin::DemoPictures::gradient(120, 120, {226, 1, 123}, {253, 186, 77}, {255, 255, 255});
  for (int i = 1; i <= kFriends; ++i) {
    const std::string name = "vriendin" + std::to_string(i) + ".jpg";
    seed.storePicture(standin::PictureKind::Profile, name, photo);
    const auto friendOf = seed.createUser({"Vriendin " + std::to_string(i),
                                           "vriendin" + std::to_string(i) + "@example.nl",
                                           std::string(32, 'a'), true, "", name, ""});
    seed.befriend(run.reader().id, friendOf.id);
  }
  engine::Engine& engine = run.engine();
  const auto& geometry = run.app().geometry();
  std::vector<double> times, downloads, downloadsAtRest;
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh visit whose thumbnails are fetched afresh.
    for (const auto& entry : std::filesystem::directory_iterator(engine.directories().temporary))
      std::filesystem::remove(entry.path());
    run.service().requests().clear();
    engine.scenes().gotoScene("prikbord");
    run.host().advance(0);
    engine.scenes().gotoScene(mivara::FriendsScreen::kId);
    run.host().advance(mivara::FriendsScreen::kFirstLoadMs + 1000);
    auto* screen = dynamic_cast<mivara::FriendsScreen*>(
        engine.scenes().builtScene(mivara::FriendsScreen::kId));
    auto listed = [&] { return screen && screen->list() && screen->list()->rows().size() >= 1; };
    while (!listed()) engine.loop().turn(false, 1);
    state.ResumeTiming();
    const auto start = Clock::now();
    auto shownInView = [&] {
      const double groupY = screen->content().y();
      for (const auto& row : screen->list()->rows()) {
        const double top = row->group->y() + groupY;
        if (top > geometry.bottomY || top + 70 < geometry.topY) continue;
        const auto& children = row->group->children();
        if (std::none_of(children.begin(), children.end(),
                         [](const auto& c) { return c->name() == "friendThumbnail"; }))
          return false;
      }
      return true;
    };
    while (!shownInView() && msSince(start) < 60000) engine.loop().turn(false, 1);
    times.push_back(msSince(start));
    state.PauseTiming();
    auto thumbnails = [&] {
      std::size_t n = 0;
      for (const auto& r : run.service().requests().all())
        if (r.path.rfind("/uploads/profiel/thumb_", 0) == 0) ++n;
      return static_cast<double>(n);
    };
    downloads.push_back(thumbnails());
    run.settle();
    downloadsAtRest.push_back(thumbnails());
    state.ResumeTiming();
  }
  state.counters["median_ms"] = benchref::quantile(times, 0.5);
  state.counters["max_ms"] = benchref::quantile(times, 1.0);
  state.counters["downloads"] = benchref::quantile(downloads, 0.5);
  state.counters["downloads_at_rest"] = benchref::quantile(downloadsAtRest, 0.5);
}
BENCHMARK(BM_FriendsThumbnailsInView)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
