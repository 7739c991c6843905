// The whole process's cold start: `mivara --headless` started afresh, signed out (empty
// documents), until it answers for its first drawn frame (/0), or for its first screenshot
// (/1: the frame drawn and written as a PNG). Reported beside the full-surface
// paint timed in the same run.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Reference.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Milliseconds from the start of the process to its answer to the first command (`frame`, or
// `shot` when it also writes the frame as a PNG); -1 when it failed.
double startOnce(const fs::path& dir, bool shot) {
  fs::remove_all(dir);
  fs::create_directories(dir / "documents");
  fs::create_directories(dir / "temporary");
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return -1;
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    const std::string documents = (dir / "documents").string();
    const std::string temporary = (dir / "temporary").string();
    execl(MIVARA_BINARY, MIVARA_BINARY, "--headless", "--documents", documents.c_str(),
          "--temporary", temporary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  const std::string commands =
      (shot ? "shot " + (dir / "temporary" / "first.png").string() : std::string("frame")) +
      "\nexit\n";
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

void BM_ColdStart(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("mivara-cold-" + std::to_string(getpid()));
  benchref::PaintReference reference;
  std::vector<double> times;
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) reference.sample();
    const double ms = startOnce(dir, state.range(0) == 1);
    if (ms < 0) {
      state.SkipWithError("mivara did not start");
      break;
    }
    times.push_back(ms);
  }
  fs::remove_all(dir);
  benchref::report(state, times, reference);
}
BENCHMARK(BM_ColdStart)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->UseRealTime();

}  // namespace
