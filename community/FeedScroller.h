#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/display/Group.h"
#include "engine/input/TouchDispatcher.h"

namespace mivara {

// What the feed decides while its page scrolls.
struct FeedScrollerHooks {
  // The tracker and the glide act only while the feed's screen is the current screen.
  std::function<bool()> isActive;
  // At the end of a drag, before the glide starts: the image paging.
  std::function<void()> onRelease;
  // Every glide frame, after the move: the current page.
  std::function<void(double y)> onGlideMove;
  // False while the feed has no page slot at all: the page then only moves and slows.
  std::function<bool()> hasPages;
  // The glide went past the bottom edge L of a page taller than the screen: where the page
  // springs back to.
  std::function<double(double bottom)> bottomTarget;
};

// The scroller of the feeds: the page's vertical drag with its velocity tracker, glide and
// spring-back, with the feeds' own rules. A touch is taken at any time, also during a
// spring-back, which it ends (no lock); when the glide passes the bottom the feed may ask for
// its next page and have the page settle further up, over the loader.
class FeedScroller {
 public:
  static constexpr double kStopVelocity = 0.01;  // units per ms
  static constexpr double kSpringBackMs = 400;

  FeedScroller(engine::Loop& loop, engine::TouchDispatcher& input, engine::GroupPtr target,
               double screenHeight, double friction, double edgeDivisor, FeedScrollerHooks hooks);
  ~FeedScroller();
  FeedScroller(const FeedScroller&) = delete;
  FeedScroller& operator=(const FeedScroller&) = delete;

  // The drag on, respectively off (the page takes no touch at all while off).
  void attach();
  void detach();
  // Ends the tracker, the glide and a running spring-back, and lets go of the finger.
  void stop();
  // Forgets the remembered finger and tracker positions and the velocity.
  void resetMotion();

  bool isAttached() const { return attached_; }
  bool isDragging() const { return focus_; }
  bool isGliding() const { return glide_.pending(); }
  bool isSpringingBack() const { return springBack_.pending(); }
  double velocity() const { return velocity_; }
  // L: the visible height less the height of everything the page holds.
  double rangeBottom() const;

 private:
  bool onTouch(const engine::TouchEvent& event);
  void began(const engine::TouchEvent& event);
  void moved(const engine::TouchEvent& event);
  void released(const engine::TouchEvent& event);
  void track(const engine::FrameEvent& frame);
  void glideFrame(const engine::FrameEvent& frame);
  void checkRange(double y);
  void springBackTo(double target);
  bool active() const { return !hooks_.isActive || hooks_.isActive(); }
  void releaseFocus();

  engine::Loop& loop_;
  engine::TouchDispatcher& input_;
  std::weak_ptr<engine::Group> target_;
  double screenHeight_;
  double friction_;
  double edgeDivisor_;
  FeedScrollerHooks hooks_;

  bool attached_ = false;
  bool focus_ = false;
  int touchId_ = -1;
  double previousFingerY_ = 0;
  double velocity_ = 0;
  double lastFrameTime_ = 0;
  double trackerTime_ = 0;
  double trackerY_ = 0;
  engine::Handle tracker_;
  engine::Handle glide_;
  engine::Handle springBack_;
};

}  // namespace mivara
