/*
 * Shows a spinner whose position follows the time since show rather than a count of frames. show
 * starts a frame listener that updates step_ and marks the display dirty when the step changes;
 * paint reads step_, and hide cancels the listener.
 */
#include "engine/ui/ActivityIndicator.h"

#include <cairo.h>

#include <cmath>

#include "engine/render/CairoShapes.h"

namespace engine {

namespace {
constexpr double kPanelSize = 64;
constexpr double kInner = 9;
constexpr double kOuter = 19;
}  // namespace

ActivityIndicator::ActivityIndicator(Loop& loop, Display& display)
    : loop_(loop), display_(display) {}

ActivityIndicator::~ActivityIndicator() {
  // The listener captures this, so it must not outlive the object.
  frames_.cancel();
}

void ActivityIndicator::show() {
  if (shown_) return;
  shown_ = true;
  shownAt_ = loop_.now();
  step_ = 0;
  display_.markDirty();
  frames_ = loop_.onFrame([this](const FrameEvent& e) {
    const double turns = std::max(0.0, e.time - shownAt_) / kTurnMs;
    // With 12 spokes and 1000 ms a turn, 250 ms gives step 3; the modulo wraps 1000 ms back to 0.
    const int step = static_cast<int>(std::floor(turns * kSpokes)) % kSpokes;
    if (step == step_) return;
    step_ = step;
    display_.markDirty();
  });
}

void ActivityIndicator::hide() {
  if (!shown_) return;
  shown_ = false;
  frames_.cancel();
  display_.markDirty();
}

void ActivityIndicator::paint(cairo_t* cr, const Viewport& viewport) {
  if (!shown_) return;
  const Bounds visible = viewport.visibleContent();
  const double cx = visible.xMin + visible.width() / 2;
  const double cy = visible.yMin + visible.height() / 2;
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  roundedRectPath(cr, boxOf(cx - kPanelSize / 2, cy - kPanelSize / 2, kPanelSize, kPanelSize), 10);
  setSourceColor(cr, Color{0, 0, 0, 0.55});
  cairo_fill(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < kSpokes; ++i) {
    // The brightest spoke leads clockwise; the ones behind it fade.
    const int behind = (step_ - i + kSpokes) % kSpokes;
    // The quarter turn back puts spoke 0 at the top.
    const double angle = 2 * M_PI * i / kSpokes - M_PI / 2;
    const double dx = std::cos(angle), dy = std::sin(angle);
    // At step 3, spoke 3 gets 1.0, spoke 2 gets 0.93 and spoke 4, 11 behind, gets 0.23.
    setSourceColor(cr, Color{255, 255, 255, 1}, 1.0 - 0.07 * behind);
    cairo_move_to(cr, cx + dx * kInner, cy + dy * kInner);
    cairo_line_to(cr, cx + dx * kOuter, cy + dy * kOuter);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace engine
