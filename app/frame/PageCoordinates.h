#pragma once

#include "app/state/DisplayGeometry.h"

namespace mivara {

// Places the fixed coordinates of a page layout on this device. The layouts write them for a
// phone whose visible area starts at the content area's top-left corner; on a taller or wider
// phone the visible area begins above or left of it (`topY`, `leftX` negative), and so does the
// page cursor. A fixed coordinate is measured from the same origin as the cursor, so fields,
// buttons, zones and edit-shift targets stay over the pictures the cursor placed. Where `topY`
// and `leftX` are 0 nothing changes. A coordinate a layout already writes with `topY` (such as
// `topY` + 381) is used as it is, never through this.
class PageCoordinates {
 public:
  explicit PageCoordinates(const DisplayGeometry& geometry)
      : topY_(geometry.topY), leftX_(geometry.leftX) {}

  // A fixed page y (and, where the layout places by `leftX`, a fixed page x).
  double y(double pageY) const { return pageY + topY_; }
  double x(double pageX) const { return pageX + leftX_; }

 private:
  double topY_;
  double leftX_;
};

}  // namespace mivara
