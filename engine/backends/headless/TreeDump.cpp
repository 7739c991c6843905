/*
 * Flattens a display tree into a JSON array by a depth-first walk that writes a parent before its
 * children. The combined transform, alpha and visibility are handed down by value, so siblings do
 * not affect each other and an entry shows the effect of its ancestors as well as its own
 * settings. Hidden objects are listed too, marked as not visible.
 */
#include "engine/backends/headless/TreeDump.h"

#include <cmath>

#include "engine/display/Group.h"
#include "engine/display/ImageObject.h"
#include "engine/display/SheetImageObject.h"
#include "engine/display/TextObject.h"

namespace engine {

namespace {

const char* kindName(ObjectKind k) {
  switch (k) {
    case ObjectKind::Group:
      return "group";
    case ObjectKind::Image:
      return "image";
    case ObjectKind::Sheet:
      return "sheet";
    case ObjectKind::Rect:
      return "rect";
    case ObjectKind::RoundedRect:
      return "roundedrect";
    case ObjectKind::Line:
      return "line";
    case ObjectKind::Text:
      return "text";
  }
  return "";
}

double tidy(double v) {
  // Rounds to two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35.
  return std::round(v * 100.0) / 100.0;
}

void walk(const DisplayObject& obj, const Affine& parent, double alpha, bool shown,
          nlohmann::json& out) {
  const Affine m = parent * obj.localTransform();
  // Alpha multiplies down the tree: 0.5 inside a group at 0.5 is reported as 0.25.
  alpha *= obj.alpha();
  // One hidden ancestor is enough to mark the whole subtree hidden.
  shown = shown && obj.isVisible();
  const Bounds b = m.map(obj.localBounds());
  nlohmann::json o = {{"kind", kindName(obj.kind())},
                      {"name", obj.name()},
                      {"text", ""},
                      {"image", ""},
                      {"x", tidy(b.xMin)},
                      {"y", tidy(b.yMin)},
                      {"w", tidy(b.width())},
                      {"h", tidy(b.height())},
                      {"alpha", tidy(alpha)},
                      {"visible", shown}};
  if (obj.kind() == ObjectKind::Text) o["text"] = static_cast<const TextObject&>(obj).text();
  if (obj.kind() == ObjectKind::Image) o["image"] = static_cast<const ImageObject&>(obj).source();
  if (obj.kind() == ObjectKind::Sheet) {
    const auto& s = static_cast<const SheetImageObject&>(obj);
    // An object without a sheet keeps an empty image but still reports its frame.
    o["image"] = s.sheet() ? s.sheet()->source : "";
    o["frame"] = s.frame();
  }
  out.push_back(std::move(o));
  if (obj.kind() == ObjectKind::Group)
    for (const auto& c : static_cast<const Group&>(obj).children()) walk(*c, m, alpha, shown, out);
}

}  // namespace

nlohmann::json dumpTree(const Group& root) {
  nlohmann::json out = nlohmann::json::array();
  // Starting from the identity, the root's own transform, alpha and visibility count as well.
  walk(root, Affine{}, 1.0, true, out);
  return out;
}

}  // namespace engine
