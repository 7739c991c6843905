#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/display/Group.h"
#include "engine/input/TouchDispatcher.h"

namespace mivara {

class SceneStash;

// When the screen's registered fields move with the page.
enum class FieldsFollow {
  Drag,       // while dragging, gliding and springing back
  GlideOnly,  // while gliding and springing back
  No
};

struct ScrollerParams {
  double friction = 0.8;   // F: the velocity is multiplied by it once per glide frame
  double edgeDivisor = 2;  // D: beyond the range the page moves 1/D of the finger's movement
  bool menuClosingTouch = false;
  FieldsFollow fieldsFollow = FieldsFollow::Drag;
  // Variants: whether a spring-back takes the touch handler away for its 400 ms; the top of
  // the range in the glide's check; whether a page above its bottom L springs back to L even
  // when L is 0 or more (else to 0); whether a page no taller than the visible area springs
  // back also when it already rests at the top.
  bool locksDuringSpringBack = true;
  double glideTop = 0;
  bool springsToBottomWhateverL = false;
  bool springsBackAtRest = true;
};

// What the scroller moves besides its group, and where its range ends.
struct ScrollerHooks {
  // The bottom of the range L; when not given, the visible height minus the group's height.
  std::function<double()> rangeBottom;
  // Puts the fields on the page under the group at a y; animates them there (quadratic ease-out)
  // and hands back the animations.
  std::function<void(double groupY)> placeFields;
  std::function<std::vector<engine::Handle>(double groupY, double timeMs)> animateFields;
  std::function<void()> hideMenu;
  // The tracker and the glide act only while this holds.
  std::function<bool()> isActive;
  // False while the page has nothing to settle into: the glide then only moves and slows it.
  std::function<bool()> checksRange;
  // At the end of a drag, before the glide starts.
  std::function<void()> onRelease;
  // Every glide frame, after the move.
  std::function<void(double groupY)> onGlideMove;
  // The glide went past the bottom L: where the page springs back to (L when not given).
  std::function<double(double bottom)> bottomTarget;
};

// Vertical drag of a group under the finger, with a per-frame velocity tracker, a glide with
// friction after release and an eased spring-back into the range.
class TouchScroller {
 public:
  static constexpr double kStopVelocity = 0.01;  // units per ms
  static constexpr double kSpringBackMs = 400;
  static constexpr double kFieldsSpringTopMs = 400;
  static constexpr double kFieldsSpringBottomMs = 380;

  // stash keeps the timer that gives the touch handler back after a spring-back; it may be null
  // where the spring-back takes nothing away.
  TouchScroller(engine::Loop& loop, engine::TouchDispatcher& input, engine::GroupPtr target,
                double screenHeight, ScrollerParams params, ScrollerHooks hooks, SceneStash* stash);
  ~TouchScroller();
  TouchScroller(const TouchScroller&) = delete;
  TouchScroller& operator=(const TouchScroller&) = delete;

  // Gives the group its touch handler, respectively takes it away.
  void attach();
  void detach();
  // Stops the tracker, the glide and a running spring-back, and lets go of the finger.
  void stop();
  // Forgets the remembered finger and tracker positions and the velocity.
  void resetMotion();

  bool isAttached() const { return attached_; }
  bool isDragging() const { return focus_; }
  bool isGliding() const { return glide_.pending(); }
  bool isSpringingBack() const { return springBack_.pending(); }
  double velocity() const { return velocity_; }
  double rangeBottom() const;

 private:
  bool onTouch(const engine::TouchEvent& event);
  void began(const engine::TouchEvent& event);
  void moved(const engine::TouchEvent& event);
  void released(const engine::TouchEvent& event);
  void trackVelocityscreenHolder(const engine::FrameEvent& frame);
  void glideFrame(const engine::FrameEvent& frame);
  void springBackTo(double target, double fieldsMs);
  void stopGlide();
  void stopTracker();
  void cancelSpringBack();
  void releaseFocus();
  bool active() const { return !hooks_.isActive || hooks_.isActive(); }
  bool fieldsFollowDrag() const { return params_.fieldsFollow == FieldsFollow::Drag; }
  bool fieldsFollowGlide() const { return params_.fieldsFollow != FieldsFollow::No; }

  engine::Loop& loop_;
  engine::TouchDispatcher& input_;
  std::weak_ptr<engine::Group> target_;
  double screenHeight_;
  ScrollerParams params_;
  ScrollerHooks hooks_;
  SceneStash* stash_;

  bool attached_ = false;
  bool focus_ = false;
  int touchId_ = -1;
  double previousFingerY_ = 0;
  double delta_ = 0;
  double velocity_ = 0;
  double lastFrameTime_ = 0;
  double trackerTime_ = 0;
  double trackerY_ = 0;
  engine::Handle tracker_;
  engine::Handle glide_;
  engine::Handle springBack_;
  std::vector<engine::Handle> fieldSprings_;
  engine::Handle reattach_;
};

}  // namespace mivara
