#pragma once

#include <chrono>
#include <vector>

// What every benchmark here is compared with, timed in the same run because the machine is
// shared: one cairo paint of a whole phone surface and one copy of its frame.
namespace benchref {

// Milliseconds since start.
inline double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The value below which the given fraction of the samples lie (0.5: the median).
double quantile(std::vector<double> values, double fraction);

// One full-surface paint and one frame copy of a 640 x 1136 surface (the 2 px/unit phone).
class PaintReference {
 public:
  PaintReference(int width = 640, int height = 1136);
  ~PaintReference();
  PaintReference(const PaintReference&) = delete;
  PaintReference& operator=(const PaintReference&) = delete;

  // Times one of each and keeps the sample; call it between the measured rounds.
  void sample();
  double paintMs() const { return quantile(paints_, 0.5); }
  double copyMs() const { return quantile(copies_, 0.5); }

 private:
  struct Surfaces;
  Surfaces* s_;
  std::vector<double> paints_, copies_;
};

}  // namespace benchref

namespace benchmark {
class State;
}

namespace benchref {

// Puts the figures of a run into the benchmark's counters: median and 90th percentile in ms, the
// paint and copy references in ms, and the median as a multiple of the paint.
void report(benchmark::State& state, const std::vector<double>& times,
            const PaintReference& reference);

}  // namespace benchref
