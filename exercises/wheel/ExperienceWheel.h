#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/display/Display.h"
#include "engine/display/TouchEvent.h"

namespace mivara {

class App;
class SceneStash;

// The endless vertical wheel of experiences: three blocks of 24 text boxes in a column that
// the finger drags, that glides on after the release and snaps so that one entry stands in the
// selection band. Blocks are moved round whole while it glides, so that entry 1 follows entry 72
// in both directions. Nothing is made or freed while it moves.
class ExperienceWheel {
 public:
  static constexpr std::size_t kBlocks = 3;
  static constexpr std::size_t kPerBlock = 24;
  static constexpr double kPitch = 240;  // between the tops of two entries
  static constexpr double kEntryX = 20, kEntryWidth = 240, kEntryHeight = 140;
  static constexpr double kBlockHeight = (kPerBlock - 1) * kPitch + kEntryHeight;
  static constexpr double kBlockStride = kPerBlock * kPitch;
  static constexpr double kStartColumnY = -370;
  static constexpr double kBandTop = 160, kBandBottom = 190;
  static constexpr double kDragFactor = 1.5;
  static constexpr double kGlideFactor = 0.9;
  static constexpr double kStopVelocity = 0.1;
  static constexpr double kSnapMs = 200;

  // The snap position a resting column y goes to: the split lies 100 past a snap position.
  static double snapTarget(double columnY);

  // Builds the wheel group at (x, y) of the page, with its touch area and the column.
  ExperienceWheel(App& app, engine::Group& page, double x, double y, SceneStash& stash);
  ~ExperienceWheel();
  ExperienceWheel(const ExperienceWheel&) = delete;
  ExperienceWheel& operator=(const ExperienceWheel&) = delete;

  // The entry (1 to 72) whose centre lies in the selection band, or 1 when none does.
  std::size_t chosenEntry() const;
  double columnY() const;
  // Whether the column is still moving on its own after a release.
  bool isGliding() const { return glide_.pending(); }
  bool isSnapping() const { return snap_.pending(); }
  // The hint is hidden at the first move or release of a touch on the wheel.
  void setSwipeHint(std::shared_ptr<engine::ImageObject> hint) { hint_ = std::move(hint); }
  // Pictures of the page that lie over the touch area hand the touches there to the wheel.
  void passTouchesThrough(engine::DisplayObject& cover);
  // Stops the glide, the tracker and the snap (when its page goes).
  void stop();

  const engine::GroupPtr& group() const { return wheel_; }
  const std::shared_ptr<engine::RectObject>& touchArea() const { return touchArea_; }

 private:
  bool onTouch(const engine::TouchEvent& event);
  void began(const engine::TouchEvent& event);
  void trackVelocitytekstitems(const engine::FrameEvent& frame);
  void glideFrame(const engine::FrameEvent& frame);
  void recycleBlocks();
  void startSnap();
  double blockTopInContent(std::size_t block) const;

  App& app_;
  SceneStash& stash_;
  engine::GroupPtr wheel_;
  engine::GroupPtr column_;
  std::shared_ptr<engine::RectObject> touchArea_;
  std::array<engine::GroupPtr, kBlocks> blocks_{};
  std::shared_ptr<engine::ImageObject> hint_;

  engine::Handle tracker_;
  engine::Handle glide_;
  engine::Handle snap_;
  int touchId_ = -1;
  double previousFingerY_ = 0;
  double trackerTime_ = 0;
  double trackerColumnY_ = 0;
  double velocity_ = 0;
  double glideTime_ = 0;
};

}  // namespace mivara
