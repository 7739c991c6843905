/*
 * Collects paint and copy times of one reused surface, and reduces such lists by quantile to the
 * counters a benchmark prints.
 */
#include "bench/Reference.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace benchref {

// Picks the nearest sample and never interpolates: with four values, 3 * 0.5 = 1.5 rounds to index
// 2, the third smallest. The list is a copy, so sorting leaves the caller's order intact. The
// fraction must lie between 0 and 1.
double quantile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto last = static_cast<double>(values.size() - 1);
  return values[static_cast<std::size_t>(std::lround(last * fraction))];
}

struct PaintReference::Surfaces {
  cairo_surface_t* surface;
  std::vector<unsigned char> copy;
};

PaintReference::PaintReference(int width, int height) : s_(new Surfaces) {
  s_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Sized by the stride, not the width, because cairo may pad rows; sample() copies exactly this
  // many bytes.
  s_->copy.resize(static_cast<std::size_t>(cairo_image_surface_get_stride(s_->surface)) *
                  static_cast<std::size_t>(height));
}

PaintReference::~PaintReference() {
  cairo_surface_destroy(s_->surface);
  delete s_;
}

void PaintReference::sample() {
  auto start = std::chrono::steady_clock::now();
  cairo_t* cr = cairo_create(s_->surface);
  cairo_set_source_rgb(cr, 0.78, 0.89, 0.96);
  cairo_paint(cr);
  cairo_destroy(cr);
  // Cairo asks for a flush before the pixels are read directly, as the copy below does.
  cairo_surface_flush(s_->surface);
  paints_.push_back(msSince(start));
  start = std::chrono::steady_clock::now();
  std::memcpy(s_->copy.data(), cairo_image_surface_get_data(s_->surface), s_->copy.size());
  benchmark::DoNotOptimize(s_->copy.data());
  copies_.push_back(msSince(start));
}

void report(benchmark::State& state, const std::vector<double>& times,
            const PaintReference& reference) {
  const double median = quantile(times, 0.5);
  state.counters["median_ms"] = median;
  state.counters["p90_ms"] = quantile(times, 0.9);
  state.counters["paint_ms"] = reference.paintMs();
  state.counters["copy_ms"] = reference.copyMs();
  // Without a paint sample the ratio is 0 instead of a division by zero.
  state.counters["x_paint"] = reference.paintMs() > 0 ? median / reference.paintMs() : 0;
}

}  // namespace benchref
