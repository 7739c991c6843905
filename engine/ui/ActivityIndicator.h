#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/display/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"

namespace engine {

// The activity indicator: a plain on/off flag shown as a spinner in the middle of the visible
// area, above the native fields and below the alerts. It turns once per second while shown
// (a frame listener runs only then) and never takes a touch.
class ActivityIndicator : public OverlayPainter {
 public:
  static constexpr int kSpokes = 12;
  static constexpr double kTurnMs = 1000;

  ActivityIndicator(Loop& loop, Display& display);
  ~ActivityIndicator() override;
  ActivityIndicator(const ActivityIndicator&) = delete;
  ActivityIndicator& operator=(const ActivityIndicator&) = delete;

  // Both idempotent: showing twice still needs only one hide.
  void show();
  void hide();
  bool isShown() const { return shown_; }
  // The spoke drawn brightest, 0 .. kSpokes - 1.
  int step() const { return step_; }

  void paint(cairo_t* cr, const Viewport& viewport) override;

 private:
  Loop& loop_;
  Display& display_;
  bool shown_ = false;
  double shownAt_ = 0;
  int step_ = 0;
  Handle frames_;
};

}  // namespace engine
