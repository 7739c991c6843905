#include "engine/input/HitTest.h"

namespace engine {

HitResult HitTest::at(const Group& root, Point contentPoint, const Group* modal) {
  HitTest search(contentPoint, modal);
  if (root.isVisible()) {
    search.visitGroup(root, root.localTransform(), root.alpha());
  } else {
    search.skipped(root);
  }
  if (!search.result_.modalFound) search.result_.cut = search.result_.leaves.size();
  return std::move(search.result_);
}

bool HitTest::localPoint(const Affine& toContent, Point p, Point& out) {
  // NOTE: a zero scale collapses the object to nothing; its inverse would map every point
  // onto its origin and make it "hit" everywhere.
  if (toContent.determinant() == 0) return false;
  out = toContent.inverse().apply(p);
  return true;
}

void HitTest::markCut() {
  if (result_.modalFound) return;
  result_.modalFound = true;
  result_.cut = result_.leaves.size();
}

void HitTest::skipped(const DisplayObject& node) {
  if (!modal_ || result_.modalFound) return;
  for (const DisplayObject* p = modal_; p; p = p->parent())
    if (p == &node) return markCut();
}

void HitTest::visitGroup(const Group& group, const Affine& toContent, double alpha) {
  if (const auto& clip = group.clip()) {
    Point local;
    if (!localPoint(toContent, point_, local) || !clip->contains(local)) return skipped(group);
  }
  // Topmost child first. Nothing runs during the search, so the list cannot change under us.
  const auto& children = group.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) visitChild(*it, toContent, alpha);
  if (&group == modal_) markCut();
}

void HitTest::visitChild(const ObjectPtr& child, const Affine& parentToContent,
                         double parentAlpha) {
  if (!child->isVisible()) return skipped(*child);
  const Affine toContent = parentToContent * child->localTransform();
  const double alpha = parentAlpha * child->alpha();
  if (child->kind() == ObjectKind::Group) {
    visitGroup(static_cast<const Group&>(*child), toContent, alpha);
    return;
  }
  if (alpha <= 0 && !child->isHitTestable()) return;
  Point local;
  if (localPoint(toContent, point_, local) && child->localBounds().contains(local))
    result_.leaves.push_back(child);
}

}  // namespace engine
