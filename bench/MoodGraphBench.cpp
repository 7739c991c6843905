// The mood history graph's cost on the CPU renderer at two pixels per unit: a graph page built
// with a year of entries (365 bars with their dates) and the frame that shows it (goal: at most
// 2 ms, the first build included), and one frame while the strip of bars is dragged sideways,
// with 1, 365 and 3650 entries (goal: flat within 20 %, x_one_entry in the paired run). The app
// runs headless, as in the tests; the entries are handed to the page as an answer would bring
// them, so no network is timed. Each prints its figures beside a full-surface paint timed in
// the same run (x_paint).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "bench/Reference.h"
#include "engine/data/JsonValue.h"
#include "exercises/mood/MoodmeterScreen.h"
#include "support/AppHarness.h"

namespace {

constexpr int kYear = 365;

// An answer of the mood history with that many entries, the newest first.
std::string moods(int entries) {
  std::string items;
  for (int i = 0; i < entries; ++i) {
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
  explicit GraphRun(int entries = kYear) : answer_(*engine::JsonValue::parse(moods(entries))) {
    harness_.launch();
    settle(2000);
    harness_.engine().scenes().gotoScene(mivara::MoodmeterScreen::kId);
    settle(1000);
    // The meter drawn and looked at for a moment before its graph tab is chosen, as a person
    // would: what it decodes ahead off the loop is ready by then.
    harness_.engine().render();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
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
  return benchref::quantile(std::move(values), 0.5);
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The graph page built afresh, its 365 entries read and drawn, and the frame that shows it. The
// first build lays out the dates' texts; later builds find them laid out (first_ms, median_ms).
void BM_GraphPageWithAYearOfEntries(benchmark::State& state) {
  GraphRun run;
  benchref::PaintReference reference;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    run.buildGraph();
    run.engine().render();
    times.push_back(millisecondsSince(start));
    reference.sample();
  }
  benchref::report(state, times, reference);
  state.counters["first_ms"] = times.empty() ? 0 : times.front();
  state.counters["goal_ms"] = 2;
}
BENCHMARK(BM_GraphPageWithAYearOfEntries)->Unit(benchmark::kMillisecond)->Iterations(60);

// A finger on the strip of a built graph, going to and fro within its range, never letting go.
class Drag {
 public:
  explicit Drag(int entries) : run_(entries) {
    run_.buildGraph();
    run_.engine().render();
    run_.host().touch(engine::TouchPhase::Began, x_, kY);
  }
  ~Drag() { run_.host().touch(engine::TouchPhase::Ended, x_, kY); }
  // One frame: the move, the tracker, the render; in ms.
  double frame() {
    if (x_ + step_ > 290 || x_ + step_ < 60) step_ = -step_;
    x_ += step_;
    const auto start = std::chrono::steady_clock::now();
    run_.host().touch(engine::TouchPhase::Moved, x_, kY);
    run_.host().advance(run_.engine().loop().framePeriod());
    run_.engine().render();
    return millisecondsSince(start);
  }
  double offset() { return run_.meter().graph()->scroller()->offset(); }

 private:
  static constexpr double kY = 300;
  GraphRun run_;
  double x_ = 60;
  double step_ = 12;
};

// One frame while a finger drags the strip of that many entries.
void BM_FrameWhileTheStripIsDragged(benchmark::State& state) {
  Drag drag(static_cast<int>(state.range(0)));
  benchref::PaintReference reference;
  std::vector<double> times;
  for (auto _ : state) {
    times.push_back(drag.frame());
    reference.sample();
  }
  benchref::report(state, times, reference);
  state.counters["offset"] = drag.offset();
}
BENCHMARK(BM_FrameWhileTheStripIsDragged)
    ->Arg(1)
    ->Arg(kYear)
    ->Arg(10 * kYear)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

// The drag frame with 3650 entries over the one with a single entry, in alternating rounds of
// the same run (x_one_entry; the goal is at most 1.2).
void BM_DragFrameOfTenYearsOverOneEntry(benchmark::State& state) {
  Drag one(1), tenYears(10 * kYear);
  benchref::PaintReference reference;
  std::vector<double> ones, longs;
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) ones.push_back(one.frame());
    for (int i = 0; i < 20; ++i) longs.push_back(tenYears.frame());
    reference.sample();
  }
  benchref::report(state, longs, reference);
  state.counters["one_entry_ms"] = median(ones);
  state.counters["x_one_entry"] = median(ones) > 0 ? median(longs) / median(ones) : 0;
}
BENCHMARK(BM_DragFrameOfTenYearsOverOneEntry)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
