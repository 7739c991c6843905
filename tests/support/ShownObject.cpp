/*
 * Turns one JSON entry of the tree dump into a plain struct and works out where a touch on its box
 * should land.
 */
#include "support/ShownObject.h"

#include <algorithm>

namespace mivaratest {

ShownObject ShownObject::fromDump(const nlohmann::json& entry) {
  ShownObject o;
  o.kind = entry.value("kind", "");
  o.name = entry.value("name", "");
  o.text = entry.value("text", "");
  o.image = entry.value("image", "");
  // The dump gives a corner and a size, bounds hold two corners: x 10 with w 40 spans 10 to 50.
  const double x = entry.value("x", 0.0), y = entry.value("y", 0.0);
  const double w = entry.value("w", 0.0), h = entry.value("h", 0.0);
  // An empty group is dumped with no size; it covers nothing.
  o.bounds = {x, y, x + w, y + h, w <= 0 && h <= 0};
  o.alpha = entry.value("alpha", 1.0);
  o.visible = entry.value("visible", true);
  return o;
}

// Needs a box that overlaps the area. A box from -20 to 60 in an area from 0 to 320 gives 30.
engine::Point ShownObject::centreWithin(const engine::Bounds& area) const {
  const double left = std::max(bounds.xMin, area.xMin);
  const double right = std::min(bounds.xMax, area.xMax);
  const double top = std::max(bounds.yMin, area.yMin);
  const double bottom = std::min(bounds.yMax, area.yMax);
  return {(left + right) / 2, (top + bottom) / 2};
}

}  // namespace mivaratest
