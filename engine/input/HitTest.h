#pragma once

#include <cstddef>
#include <vector>

#include "engine/display/Group.h"

namespace engine {

struct HitResult {
  // The leaves under the point, topmost first.
  std::vector<ObjectPtr> leaves;
  // True when the modal group asked about lies in the searched tree; the first cut leaves are
  // then the ones in or above it, and the rest lie below it.
  bool modalFound = false;
  std::size_t cut = 0;
};

// Finds the leaves under a content point, with the full transforms. A leaf counts when the
// point lies in its box, it and its ancestors are visible, and it is not fully transparent
// or is hit-testable. Groups have no area of their own; a clipping group hides the parts of
// its children outside its clip from hits as it does from drawing.
class HitTest {
 public:
  static HitResult at(const Group& root, Point contentPoint, const Group* modal = nullptr);

 private:
  HitTest(Point p, const Group* modal) : point_(p), modal_(modal) {}
  void visitGroup(const Group& group, const Affine& toContent, double alpha);
  void visitChild(const ObjectPtr& child, const Affine& parentToContent, double parentAlpha);
  // Where a subtree is skipped, the modal group may lie inside it: the cut still falls there.
  void skipped(const DisplayObject& node);
  void markCut();
  static bool localPoint(const Affine& toContent, Point p, Point& out);

  Point point_;
  const Group* modal_;
  HitResult result_;
};

}  // namespace engine
