#pragma once

#include "engine/core/Geometry.h"

namespace mivara {

// The square frame of the crop overlay and the rules that keep the picture covering it: a
// square of side s = visible width - 20, 10 units in from the left edge and 100 down from the
// top edge of the visible area. Pictures are measured in content units, unrotated.
class ChangePictureOverlayFrame {
 public:
  ChangePictureOverlayFrame(double leftX, double topY, double screenWidth);

  double side() const { return side_; }
  double left() const { return left_; }
  double top() const { return top_; }
  double right() const { return left_ + side_; }
  double bottom() const { return top_ + side_; }
  engine::Point centre() const { return {left_ + side_ / 2, top_ + side_ / 2}; }
  // The region the saved square is captured from.
  engine::Bounds region() const { return {left_, top_, right(), bottom(), false}; }

  // The picture is never reduced at start; a side shorter than the frame is enlarged to it,
  // the height's need replacing the width's. Rounded up to hundredths.
  double startScale(double width, double height) const;
  // The smallest scale, rounded up to hundredths, at which the picture covers the frame.
  double minimumScale(double width, double height) const;
  // Moves a centre so that no gap opens between the picture's edge and the frame's: top, then
  // bottom, then left, then right, each later rule winning where two apply.
  engine::Point clamp(engine::Point centre, double width, double height, double scale) const;

 private:
  double left_, top_, side_;
};

}  // namespace mivara
