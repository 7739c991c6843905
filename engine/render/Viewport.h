#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// How content units map onto the device's pixels: uniformly scaled to fit, centred, so the
// screen outside the content area is still drawable at negative or beyond-size coordinates.
struct Viewport {
  int pixelWidth = 320;
  int pixelHeight = 480;
  double contentWidth = 320;
  double contentHeight = 480;
  double scale = 1;    // pixels per content unit
  double offsetX = 0;  // pixel position of content (0, 0)
  double offsetY = 0;
  bool antialias = false;

  static Viewport letterbox(int pixelWidth, int pixelHeight, double contentWidth,
                            double contentHeight);

  // The visible area's edges in content units.
  double leftX() const { return -offsetX / scale; }
  double topY() const { return -offsetY / scale; }
  double rightX() const { return (pixelWidth - offsetX) / scale; }
  double bottomY() const { return (pixelHeight - offsetY) / scale; }
  Bounds visibleContent() const;
  Point toContent(double px, double py) const {
    return {(px - offsetX) / scale, (py - offsetY) / scale};
  }
  Affine contentToPixels() const {
    return Affine::translate(offsetX, offsetY) * Affine::scale(scale, scale);
  }
};

}  // namespace engine
