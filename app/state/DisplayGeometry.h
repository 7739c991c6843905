#pragma once

namespace mivara {

// The edges of the visible area in content units, set once at start-up and read by every
// screen. On a phone taller or wider than the content area the edges lie outside it, so `topY`
// and `leftX` are negative there.
struct DisplayGeometry {
  double topY = 0, leftX = 0, rightX = 0, bottomY = 0;
  double screenWidth = 0, screenHeight = 0;
  // The top of the tab row.
  double subNavY = 0;

  static DisplayGeometry fromEdges(double top, double left, double right, double bottom) {
    DisplayGeometry g;
    g.topY = top;
    g.leftX = left;
    g.rightX = right;
    g.bottomY = bottom;
    g.screenWidth = right - left;
    g.screenHeight = bottom - top;
    g.subNavY = top + 45;
    return g;
  }
};

}  // namespace mivara
