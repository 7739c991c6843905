#pragma once

#include <map>
#include <memory>
#include <optional>

#include "app/frame/ChangePictureOverlayFrame.h"
#include "engine/core/Handle.h"
#include "engine/display/ImageObject.h"
#include "engine/display/TouchEvent.h"
#include "engine/input/TouchDispatcher.h"

namespace mivara {

class SceneStash;

// The touches on the crop overlay's picture: one finger drags it, two pinch it, a double tap
// zooms in around the finger and out again. The picture is anchored at its centre; drags and
// pinches are clamped so the picture keeps covering the frame, a double tap is not.
class ChangePictureOverlayGestures {
 public:
  static constexpr double kTapMaxMs = 150;
  static constexpr double kTapSlop = 10;
  static constexpr double kDoubleTapMs = 300;
  static constexpr double kZoomMs = 300;

  // stash keeps the pending-tap timer and the zoom animations, so that they go with the
  // overlay.
  ChangePictureOverlayGestures(engine::TouchDispatcher& input, SceneStash& stash,
                               std::shared_ptr<engine::ImageObject> picture,
                               const ChangePictureOverlayFrame& frame, double minimumScale);
  ChangePictureOverlayGestures(const ChangePictureOverlayGestures&) = delete;
  ChangePictureOverlayGestures& operator=(const ChangePictureOverlayGestures&) = delete;

  // The picture's touch listener: every event on it is taken.
  bool onTouch(const engine::TouchEvent& event);
  // Lets go of every finger and forgets the touch bookkeeping.
  void release();

  bool isPinching() const { return pinching_; }

 private:
  void began(const engine::TouchEvent& event, std::size_t count);
  void moved(const engine::TouchEvent& event, std::size_t count);
  void ended(const engine::TouchEvent& event);
  void tapped(const engine::TouchEvent& event);
  // The other finger that is down besides this touch, if any (the first one found).
  const engine::TouchEvent* otherTouch(int id) const;
  engine::Point centre() const;
  double scale() const;
  void moveTo(engine::Point centre);

  engine::TouchDispatcher& input_;
  SceneStash& stash_;
  std::shared_ptr<engine::ImageObject> picture_;
  const ChangePictureOverlayFrame& frame_;
  double minimumScale_;

  // The touches that are down, each with its last event.
  std::map<int, engine::TouchEvent> down_;
  std::optional<engine::TouchEvent> first_;
  // From the picture's centre to the first touch, or to the pinch centre while pinching.
  engine::Point offset_;
  bool pinching_ = false;
  double pinchDistance_ = 0;
  double pinchStartScale_ = 1;
  // Recorded at the first touch on the picture and kept: the scale a double tap returns to.
  std::optional<double> scaleAtFirstTouch_;
  std::optional<double> pendingTap_;
  engine::Handle pendingTapTimer_;
};

}  // namespace mivara
