/*
 * Fits a content area into a pixel area at one common scale and reports which content units the
 * pixels show.
 */
#include "engine/render/Viewport.h"

#include <algorithm>

namespace engine {

Viewport Viewport::letterbox(int pixelWidth, int pixelHeight, double contentWidth,
                             double contentHeight) {
  Viewport v;
  v.pixelWidth = pixelWidth;
  v.pixelHeight = pixelHeight;
  v.contentWidth = contentWidth;
  v.contentHeight = contentHeight;
  // The smaller ratio fits both axes: 640x1136 pixels for 320x480 content give scale 2 and offsets
  // 0 and 88.
  v.scale = std::min(pixelWidth / contentWidth, pixelHeight / contentHeight);
  v.offsetX = (pixelWidth - contentWidth * v.scale) / 2.0;
  v.offsetY = (pixelHeight - contentHeight * v.scale) / 2.0;
  return v;
}

Bounds Viewport::visibleContent() const {
  Bounds b;
  b.add(Point{leftX(), topY()});
  b.add(Point{rightX(), bottomY()});
  return b;
}

}  // namespace engine
