// The guidance player's cost: opening a guidance file as a stream and starting its playback on
// SDL_mixer (the dummy audio driver: the real decoder, nothing heard), the memory the open
// stream holds against the size of its file, and one frame of the listening page while it
// plays, on the real app headless against the stand-in service. The times are reported beside
// a full-surface paint timed in the same run (x_paint), the memory against the file (x_file).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/Reference.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "exercises/audio/AudioExerciseScreen.h"
#include "tests/app/SignedInExerciseScreen.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLongest = "sounds/bodyscan.mp3";

// Bytes the heap holds, small blocks and mapped ones alike.
double heapBytes() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
}

struct DummyAudio {
  engine::SystemClock clock;
  engine::Loop loop{clock, 60};
  std::unique_ptr<engine::SdlAudio> audio;

  DummyAudio() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio = std::make_unique<engine::SdlAudio>(loop, MIVARA_RESOURCE_DIR);
    if (!audio->ok()) throw std::runtime_error("no audio device: " + audio->error());
  }
};

// From nothing to the guidance playing: the file opened as a stream (its length found), the
// play started, then stopped and released untimed.
void BM_OpenStreamAndStartPlayback(benchmark::State& state) {
  DummyAudio run;
  benchref::PaintReference reference;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine::AudioStream stream = run.audio->openStream(kLongest);
    run.audio->play(stream, [] {});
    benchmark::DoNotOptimize(run.audio->durationMs(stream));
    times.push_back(benchref::msSince(start));
    state.PauseTiming();
    run.audio->stop();
    run.audio->release(stream);
    run.loop.turn(false);
    reference.sample();
    state.ResumeTiming();
  }
  benchref::report(state, times, reference);
}
BENCHMARK(BM_OpenStreamAndStartPlayback)->Unit(benchmark::kMillisecond);

// What an open, playing stream holds on the heap (decoder, buffers), against its file's size:
// a stream reads the file as it plays, so it holds far less than the file.
void BM_StreamMemory(benchmark::State& state) {
  DummyAudio run;
  double held = 0;
  for (auto _ : state) {
    const double before = heapBytes();
    engine::AudioStream stream = run.audio->openStream(kLongest);
    run.audio->play(stream, [] {});
    run.audio->seek(300000);
    held = heapBytes() - before;
    run.audio->stop();
    run.audio->release(stream);
    run.loop.turn(false);
  }
  state.counters["stream_heap_kB"] = held / 1024;
  const double fileKb =
      static_cast<double>(fs::file_size(fs::path(MIVARA_RESOURCE_DIR) / kLongest)) / 1024;
  state.counters["file_kB"] = fileKb;
  state.counters["x_file"] = fileKb > 0 ? held / 1024 / fileKb : 0;
}
BENCHMARK(BM_StreamMemory)->Iterations(5);

// One frame of the listening page while the guidance plays: the clock moves a frame (the
// progress bar's animation and the 1 s ticks run as they come) and the screen is drawn.
void BM_ListeningPageFramePlaying(benchmark::State& state) {
  mivaratest::SignedInExerciseScreen run;
  if (!run.open("bodyscan")) throw std::runtime_error("the exercise did not open");
  run.chooseTab("luisteren");
  run.person().wait(600);
  run.person().tapName("audio_play");
  run.person().wait(1000);
  engine::Engine& engine = run.harness.engine();
  benchref::PaintReference reference;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    run.person().wait(1000.0 / 60);
    engine.render();
    benchmark::DoNotOptimize(engine.canvas().pixels());
    times.push_back(benchref::msSince(start));
    state.PauseTiming();
    reference.sample();
    state.ResumeTiming();
  }
  benchref::report(state, times, reference);
  if (!run.harness.audio().playing()) state.SkipWithError("the guidance stopped playing");
}
BENCHMARK(BM_ListeningPageFramePlaying)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
