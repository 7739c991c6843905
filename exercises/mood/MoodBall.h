#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/display/Group.h"
#include "engine/display/ImageObject.h"
#include "engine/display/RectObject.h"

namespace mivara {

class App;
class SceneStash;

// The ball `bol` of the mood meter's scale, with the tap strip under it. The scale has ten steps
// from `xMin` to `xMax`, `stap` apart; the ball is dragged or tapped onto one of them and then
// rests 3 units left of it. It starts at `xStart`, on no step, and gives no score until it has
// been dropped on one.
class MoodBall {
 public:
  static constexpr double xMin = 42, xMax = 285, stap = 27;
  static constexpr int kSteps = 10;
  // A dropped ball rests this far left of its step.
  static constexpr double kRestOffset = 3;
  static constexpr double kSize = 37;
  static constexpr double kSnapMs = 100;
  static constexpr double kStripX = 30, kStripWidth = 260, kStripHeight = 50;
  static constexpr const char* kPicture = "images/moodmeter_bol.png";

  // The tap strip with its top at stripTop, then the ball centred on (xStart, centreY); both
  // in the page, the ball moving with an object shift.
  MoodBall(App& app, SceneStash& stash, engine::Group& page, double xStart, double stripTop,
           double centreY);
  ~MoodBall();
  MoodBall(const MoodBall&) = delete;
  MoodBall& operator=(const MoodBall&) = delete;

  // The step nearest to an x of the scale (1 to 10 within `xMin` to `xMax`), the x where the
  // ball rests on a step, and the score of a ball standing at x.
  static int nearestStep(double x);
  static double restX(int step);
  static int scoreAt(double x);

  // Whether the ball has been dropped on a step since it was built.
  bool isPlaced() const { return placed_; }
  // The score of the step it was dropped on (1 to 10); 0 before.
  int score() const;
  double xStart() const { return xStart_; }

  const std::shared_ptr<engine::ImageObject>& bol() const { return bol_; }
  const std::shared_ptr<engine::RectObject>& tapStrip() const { return strip_; }

 private:
  bool touchListener(const engine::TouchEvent& event);
  bool tapStripTapped(const engine::TapEvent& event);
  void snapTo(double x);
  void releaseFocus();

  App& app_;
  SceneStash& stash_;
  double xStart_;
  std::shared_ptr<engine::RectObject> strip_;
  std::shared_ptr<engine::ImageObject> bol_;
  bool placed_ = false;
  double restX_ = 0;
  // The drag under way: its touch and the finger's x at its previous event.
  int touchId_ = -1;
  double fingerX_ = 0;
  engine::Handle snap_;
};

}  // namespace mivara
