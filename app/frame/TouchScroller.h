#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/display/Group.h"
#include "engine/input/GlideTracker.h"
#include "engine/input/TouchDispatcher.h"

namespace mivara {

// When the screen's registered fields move with the page.
enum class FieldsFollow {
  Drag,       // while dragging, gliding and springing back
  GlideOnly,  // while gliding and springing back
  No
};

// How the scroller keeps its group in its range. Each mode is one case of the glide's check.
enum class ScrollerMode {
  // A screen's page, range 0 to L: past an end it springs back and takes no new drag for the
  // 400 ms of the spring-back; a page no taller than the visible area springs back to 0 at
  // every release.
  Page,
  // A paged feed (FeedScroll decides): a new drag is taken at once; a glide past the bottom asks
  // the feed where to settle, so it can load its next page; a short page at rest stays put.
  Feed,
  // The side menu's column, range `topY` to L: a new drag at once, and past the bottom it
  // springs back to L whatever the column's height.
  Column,
};

struct ScrollerParams {
  ScrollerMode mode = ScrollerMode::Page;
  double friction = 0.8;   // F: the velocity is multiplied by it once per glide frame
  double edgeDivisor = 2;  // D: beyond the range the page moves 1/D of the finger's movement
  bool menuClosingTouch = false;
  FieldsFollow fieldsFollow = FieldsFollow::Drag;
  // The top of the range (`topY` for the column).
  double rangeTop = 0;
};

// What a paged feed decides for its scroller (mode Feed).
class FeedScroll {
 public:
  virtual ~FeedScroll() = default;
  // The tracker and the glide act only while this holds (the feed's screen is shown).
  virtual bool scrollsNow() const = 0;
  // False while the page has nothing to settle into: the glide then only moves and slows it.
  virtual bool hasRange() const = 0;
  // At the end of a drag, before the glide starts.
  virtual void released() = 0;
  // Every glide frame, after the move.
  virtual void glidedTo(double y) = 0;
  // The glide went past the bottom L: where the page springs back to.
  virtual double bottomReached(double bottom) = 0;
};

// What the scroller moves besides its group, and where its range ends.
struct ScrollerHooks {
  // The bottom of the range L; when not given, the visible area's bottom edge minus the group's
  // height.
  std::function<double()> rangeBottom;
  // Puts the fields on the page under the group at a y; animates them there (quadratic ease-out)
  // and hands back the animations.
  std::function<void(double groupY)> placeFields;
  std::function<std::vector<engine::Handle>(double groupY, double timeMs)> animateFields;
  std::function<void()> hideMenu;
};

// Vertical drag of a group under the finger, with a per-frame velocity tracker, a glide with
// friction after release and an eased spring-back into the range.
class TouchScroller {
 public:
  static constexpr double kStopVelocity = 0.01;  // units per ms
  static constexpr double kSpringBackMs = 400;
  static constexpr double kFieldsSpringTopMs = 400;
  static constexpr double kFieldsSpringBottomMs = 380;

  // visibleBottom is the bottom edge of the visible area (`topY` + `screenHeight`): the range
  // ends where the group's bottom comes to lie on it.
  TouchScroller(engine::Loop& loop, engine::TouchDispatcher& input, engine::GroupPtr target,
                double visibleBottom, ScrollerParams params, ScrollerHooks hooks);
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

  // The feed whose decisions a scroller in mode Feed follows; it must outlive the scroller or
  // be taken away first.
  void setFeed(FeedScroll* feed) { feed_ = feed; }

  bool isAttached() const { return attached_; }
  bool isDragging() const { return focus_; }
  bool isGliding() const { return glideFrames_.pending(); }
  bool isSpringingBack() const { return springBack_.pending(); }
  double velocity() const { return glide_.velocity(); }
  double rangeBottom() const;
  double rangeTop() const { return params_.rangeTop; }

 private:
  bool onTouch(const engine::TouchEvent& event);
  void began(const engine::TouchEvent& event);
  void moved(const engine::TouchEvent& event);
  void released(const engine::TouchEvent& event);
  void trackVelocityscreenHolder(const engine::FrameEvent& frame);
  void glideFrame(const engine::FrameEvent& frame);
  // The glide's check of the range, one per mode.
  void keepPageInRange(double y);
  void keepFeedInRange(double y);
  void keepColumnInRange(double y);
  bool locksDuringSpringBack() const { return params_.mode == ScrollerMode::Page; }
  void springBackTo(double target, double fieldsMs);
  void stopGlide();
  void stopTracker();
  void cancelSpringBack();
  void releaseFocus();
  bool active() const { return !feed_ || feed_->scrollsNow(); }
  bool fieldsFollowDrag() const { return params_.fieldsFollow == FieldsFollow::Drag; }
  bool fieldsFollowGlide() const { return params_.fieldsFollow != FieldsFollow::No; }

  engine::Loop& loop_;
  engine::TouchDispatcher& input_;
  std::weak_ptr<engine::Group> target_;
  double visibleBottom_;
  ScrollerParams params_;
  ScrollerHooks hooks_;
  FeedScroll* feed_ = nullptr;

  bool attached_ = false;
  bool focus_ = false;
  int touchId_ = -1;
  double previousFingerY_ = 0;
  double delta_ = 0;
  double lastFrameTime_ = 0;
  engine::GlideTracker glide_;
  engine::Handle tracker_;
  engine::Handle glideFrames_;
  engine::Handle springBack_;
  std::vector<engine::Handle> fieldSprings_;
  engine::Handle reattach_;
};

}  // namespace mivara
