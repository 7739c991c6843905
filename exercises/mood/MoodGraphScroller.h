#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/display/Group.h"
#include "engine/input/GlideTracker.h"
#include "engine/input/TouchDispatcher.h"

namespace mivara {

// Moves the mood graph's bar strip sideways under the finger. It is the page scroller turned on
// its side, with its own values: the offset runs from 0 to the strip's width less the graph's
// 275 units (a positive offset brings later entries in from the left); beyond that range the
// strip moves half the finger's movement; after the release it glides, slowed by 0.9 a frame,
// and springs back in 400 ms: to 0, or past the far end to 60 beyond it, so that the last bar
// stands clear of the axis. A new touch is taken at once, even while it springs back.
class MoodGraphScroller {
 public:
  static constexpr double kFriction = 0.9;
  static constexpr double kEdgeDivisor = 2;
  static constexpr double kWindow = 275;
  static constexpr double kRoomAtTheEnd = 60;
  static constexpr double kSpringBackMs = 400;
  static constexpr double kStopVelocity = 0.01;  // units per ms

  // surface is the object that takes the touch focus while a finger drags.
  MoodGraphScroller(engine::Loop& loop, engine::TouchDispatcher& input, engine::GroupPtr strip,
                    engine::ObjectPtr surface);
  ~MoodGraphScroller();
  MoodGraphScroller(const MoodGraphScroller&) = delete;
  MoodGraphScroller& operator=(const MoodGraphScroller&) = delete;

  // The width W of what the strip holds.
  void setStripWidth(double width) { stripWidth_ = width; }
  double stripWidth() const { return stripWidth_; }
  // The far end of the range: W - 275.
  double rangeEnd() const { return stripWidth_ - kWindow; }
  double offset() const;

  // A touch on the surface.
  void onTouch(const engine::TouchEvent& event);
  // Stops the tracker, the glide and a spring-back, and lets go of the finger.
  void stop();

  bool isDragging() const { return touchId_ >= 0; }
  bool isGliding() const { return glideFrames_.pending(); }
  bool isSpringingBack() const { return springBack_.pending(); }
  double velocity() const { return glide_.velocity(); }

 private:
  void began(const engine::TouchEvent& event);
  void moved(const engine::TouchEvent& event);
  void released(const engine::TouchEvent& event);
  void trackVelocitygrafiekitems(const engine::FrameEvent& frame);
  void glideFrame(const engine::FrameEvent& frame);
  void springBackTo(double target);
  void releaseFocus();

  engine::Loop& loop_;
  engine::TouchDispatcher& input_;
  std::weak_ptr<engine::Group> strip_;
  std::weak_ptr<engine::DisplayObject> surface_;
  double stripWidth_ = 0;

  int touchId_ = -1;
  double fingerX_ = 0;
  double glideTime_ = 0;
  engine::GlideTracker glide_{{.friction = kFriction, .stopVelocity = kStopVelocity}};
  engine::Handle tracker_;
  engine::Handle glideFrames_;
  engine::Handle springBack_;
};

}  // namespace mivara
