// The whole process's cold start: `mivara --headless` started afresh, signed out (empty
// documents), until it answers for its first drawn frame (/0), or for its first screenshot
// (/1: the frame drawn and written as a PNG). Its reference is the floor of any text app: a
// process that draws one line with cairo and Pango in the app's fonts (mivara_text_floor),
// started in the same rounds, each right before the app. x_floor is the app's best start over
// the floor's best (the goal: at most 2.5); the full-surface paint is reported beside them.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Reference.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Milliseconds from the start of the program to its answer to the first command; -1 when it
// failed.
double startOnce(const std::vector<std::string>& argv, const std::string& commands) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return -1;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    execv(args[0], args.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  double ms = -1;
  if (write(in[1], commands.data(), commands.size()) == static_cast<ssize_t>(commands.size())) {
    char c;
    while (read(out[0], &c, 1) == 1)
      if (c == '\n' && ms < 0) ms = benchref::msSince(start);
  }
  close(in[1]);
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

// The app signed out, in fresh documents: its first frame, or its first screenshot.
double startApp(const fs::path& dir, bool shot) {
  fs::remove_all(dir);
  fs::create_directories(dir / "documents");
  fs::create_directories(dir / "temporary");
  const std::string commands =
      (shot ? "shot " + (dir / "temporary" / "first.png").string() : std::string("frame")) +
      "\nexit\n";
  return startOnce({MIVARA_BINARY, "--headless", "--documents", (dir / "documents").string(),
                    "--temporary", (dir / "temporary").string()},
                   commands);
}

double startFloor() {
  return startOnce({MIVARA_TEXT_FLOOR, MIVARA_FONT_DIR}, "frame\n");
}

double best(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

void BM_ColdStart(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("mivara-cold-" + std::to_string(getpid()));
  benchref::PaintReference reference;
  std::vector<double> times, floors;
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) reference.sample();
    const double floor = startFloor();
    const double ms = startApp(dir, state.range(0) == 1);
    if (ms < 0 || floor < 0) {
      state.SkipWithError(ms < 0 ? "mivara did not start" : "the text floor did not start");
      break;
    }
    floors.push_back(floor);
    times.push_back(ms);
  }
  fs::remove_all(dir);
  benchref::report(state, times, reference);
  state.counters["best_ms"] = best(times);
  state.counters["floor_best_ms"] = best(floors);
  state.counters["floor_median_ms"] = benchref::quantile(floors, 0.5);
  state.counters["x_floor"] = best(floors) > 0 ? best(times) / best(floors) : 0;
}
BENCHMARK(BM_ColdStart)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->UseRealTime();

}  // namespace
