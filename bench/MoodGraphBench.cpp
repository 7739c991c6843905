// The mood history graph's cost on the CPU renderer at two pixels per unit: a graph page built
// with a year of entries (365 bars with their dates) and the frame that shows it, and one frame
// while the strip of bars is dragged sideways. The app runs headless, as in the tests; the
// entries are handed to the page as an answer would bring them, so no network is timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/data/JsonValue.h"
#include "exercises/mood/MoodmeterScreen.h"
#include "support/AppHarness.h"

namespace {

constexpr int kEntries = 365;

// An answer of the mood history with a year of entries, the newest first.
std::string yearOfMoods() {
  std::string items;
  for (int i = 0; i < kEntries; ++i) {
    char item[160];
    std::snprintf(
        item, sizeof item,
        R"(%s{"score": %d, "description": "Een gewone dag", "added_at": "2024-%02d-%02d"})",
        i ? "," : "", 1 + (i * 7) % 10, 12 - (i / 28) % 12, 28 - i % 28);
    items += item;
  }
  return R"({"status": "OK", "items": [)" + items + "]}";
}

// The mood meter shown with nobody signed in, so that a build of the graph asks nothing.
class GraphRun {
 public:
  GraphRun() : answer_(*engine::JsonValue::parse(yearOfMoods())) {
    harness_.launch();
    settle(2000);
    harness_.engine().scenes().gotoScene(mivara::MoodmeterScreen::kId);
    settle(1000);
  }

  mivara::MoodmeterScreen& meter() {
    return *dynamic_cast<mivara::MoodmeterScreen*>(
        harness_.engine().scenes().builtScene(mivara::MoodmeterScreen::kId));
  }
  // A fresh graph page with the year of entries drawn into it.
  void buildGraph() {
    meter().PageBuilder(mivara::MoodmeterScreen::kGraphTab);
    meter().graph()->showEntries(mivara::MoodEntry::readItems(answer_));
  }
  void settle(double ms = 0) {
    harness_.host().advance(ms);
    harness_.host().advance(0);
  }
  engine::HeadlessHost& host() { return harness_.host(); }
  engine::Engine& engine() { return harness_.engine(); }

 private:
  mivaratest::AppHarness harness_;
  engine::JsonValue answer_;
};

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The graph page built afresh, its 365 entries read and drawn, and the frame that shows it. The
// first build lays out the dates' texts; later builds find them laid out (first_ms, median_ms).
void BM_GraphPageWithAYearOfEntries(benchmark::State& state) {
  GraphRun run;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    run.buildGraph();
    run.engine().render();
    times.push_back(millisecondsSince(start));
  }
  state.counters["first_ms"] = times.empty() ? 0 : times.front();
  state.counters["median_ms"] = median(times);
}
BENCHMARK(BM_GraphPageWithAYearOfEntries)->Unit(benchmark::kMillisecond)->Iterations(60);

// One frame while a finger drags the strip of a year of entries: the move, the tracker, the
// render. The finger goes to and fro within the strip's range and never lets go.
void BM_FrameWhileTheStripIsDragged(benchmark::State& state) {
  GraphRun run;
  run.buildGraph();
  run.engine().render();
  engine::HeadlessHost& host = run.host();
  const double frame = run.engine().loop().framePeriod();
  const double y = 300;
  double x = 60;
  double step = 12;
  host.touch(engine::TouchPhase::Began, x, y);
  std::vector<double> times;
  for (auto _ : state) {
    if (x + step > 290 || x + step < 60) step = -step;
    x += step;
    const auto start = std::chrono::steady_clock::now();
    host.touch(engine::TouchPhase::Moved, x, y);
    host.advance(frame);
    run.engine().render();
    times.push_back(millisecondsSince(start));
  }
  host.touch(engine::TouchPhase::Ended, x, y);
  state.counters["median_ms"] = median(times);
  state.counters["offset"] = run.meter().graph()->scroller()->offset();
}
BENCHMARK(BM_FrameWhileTheStripIsDragged)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
