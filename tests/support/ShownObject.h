#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Geometry.h"

namespace mivaratest {

// One display object as the tree dump describes it: its kind, name, text or picture, its box
// in content units, its effective alpha and whether it and every ancestor are visible.
struct ShownObject {
  std::string kind;  // "group", "image", "sheet", "rect", "roundedrect", "line", "text"
  std::string name;
  std::string text;
  std::string image;
  engine::Bounds bounds;
  double alpha = 1;
  bool visible = true;

  // One entry of engine::dumpTree.
  static ShownObject fromDump(const nlohmann::json& entry);

  // The middle of the part of the box that lies inside the area: where a finger goes.
  engine::Point centreWithin(const engine::Bounds& area) const;
  bool lies(const engine::Bounds& area) const { return bounds.intersects(area); }
};

}  // namespace mivaratest
