// The experience wheel's cost on the CPU renderer, on the real app: one frame while the wheel
// glides after a fling (the glide's step, its block recycling and the drawing of the frame),
// against the 2 ms frame goal, beside a full-surface paint timed in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "app/navigation/Navigation.h"
#include "app/state/ScreenIds.h"
#include "bench/Reference.h"
#include "bench/WallRun.h"
#include "exercises/wheel/JijEnDeWereldScreen.h"

namespace {

using benchref::msSince;
using Clock = std::chrono::steady_clock;

constexpr double kFrameGoalMs = 2;

void BM_WheelGlideFrame(benchmark::State& state) {
  benchwall::WallRun run(benchwall::phone(static_cast<int>(state.range(0))));
  run.app().navigation().menuLoadScene(mivara::screens::kJijEnDeRestVanDeWereld);
  run.settle(350 + 500 + 600);
  auto* screen = dynamic_cast<mivara::JijEnDeWereldScreen*>(
      run.engine().scenes().builtScene(mivara::screens::kJijEnDeRestVanDeWereld));
  if (!screen) {
    state.SkipWithError("the wheel's screen did not open");
    return;
  }
  screen->handleButton(3);
  run.settle(300);
  engine::HeadlessHost& host = run.host();
  const double frame = run.engine().loop().framePeriod();
  const double x = 150, y = 320 + run.app().geometry().topY;
  benchref::PaintReference reference;
  std::vector<double> times;
  bool down = true;
  for (auto _ : state) {
    mivara::ExperienceWheel* wheel = screen->wheel();
    if (!wheel || !wheel->isGliding()) {
      // A new fling, untimed, alternately down and up.
      state.PauseTiming();
      reference.sample();
      host.touch(engine::TouchPhase::Began, x, y);
      for (int i = 1; i <= 6; ++i) {
        host.advance(frame);
        host.touch(engine::TouchPhase::Moved, x, y + (down ? 20 : -20) * i);
      }
      host.touch(engine::TouchPhase::Ended, x, y + (down ? 120 : -120));
      down = !down;
      state.ResumeTiming();
    }
    const auto start = Clock::now();
    host.advance(frame);
    run.engine().render();
    times.push_back(msSince(start));
  }
  benchref::report(state, times, reference);
  state.counters["goal_ms"] = kFrameGoalMs;
}
BENCHMARK(BM_WheelGlideFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace
