/*
 * Maintains the ordered child list, the parent links and a cached union of the children's boxes.
 * Moving a child between groups goes through detach(), which leaves it alive, while remove() and
 * markRemoved() end it for good, since insert() refuses removed objects. Edits that can alter the
 * union discard the cache here and in the groups above; localBounds() rebuilds it on demand.
 */
#include "engine/display/Group.h"

#include <algorithm>

#include "engine/display/Display.h"

namespace engine {

Group::Group(Display& display) : DisplayObject(display, ObjectKind::Group) {}

void Group::detach(const ObjectPtr& child) {
  if (Group* old = child->parent_) {
    auto& v = old->children_;
    v.erase(std::remove(v.begin(), v.end(), child), v.end());
    child->parent_ = nullptr;
    old->invalidateBounds();
  }
}

void Group::add(const ObjectPtr& child) {
  // Deliberately past the end: insert() clamps the index after detaching, so a child already in
  // this group also lands on top.
  insert(children_.size() + 1, child);
}

void Group::insert(std::size_t index, const ObjectPtr& child) {
  if (!child || child.get() == this || child->isRemoved() || isRemoved()) return;
  for (const DisplayObject* p = this; p; p = p->parent())
    if (p == child.get()) return;  // would make a cycle
  // The argument may refer to an element of the old parent's vector, which detach() erases; the
  // copy keeps the object alive.
  ObjectPtr keep = child;
  detach(keep);
  // The index counts positions after detaching: in A, B, C, inserting A at 1 gives B, A, C.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
  keep->parent_ = this;
  invalidateBounds();
  changed();
}

void Group::remove(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const ObjectPtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  // The vector may hold the last reference, and the child is still used after the erase.
  ObjectPtr keep = *it;
  children_.erase(it);
  keep->parent_ = nullptr;
  keep->markRemoved();
  invalidateBounds();
  changed();
}

std::optional<std::size_t> Group::indexOf(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return i;
  return std::nullopt;
}

void Group::toFront(DisplayObject* child) {
  if (auto i = indexOf(child)) {
    ObjectPtr keep = children_[*i];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(*i));
    children_.push_back(keep);
    // Order does not affect the union of boxes, so the bounds stay valid.
    restyled();
  }
}

void Group::toBack(DisplayObject* child) {
  if (auto i = indexOf(child)) {
    ObjectPtr keep = children_[*i];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(*i));
    children_.insert(children_.begin(), keep);
    restyled();
  }
}

void Group::setClip(std::optional<Bounds> clip) {
  clip_ = clip;
  restyled();
}

Bounds Group::localBounds() const {
  if (boundsValid_) return bounds_;
  Bounds b;
  for (const auto& c : children_) b.add(c->boundsInParent());
  bounds_ = b;
  boundsValid_ = true;
  return b;
}

void Group::invalidateBounds() {
  for (Group* g = this; g && g->boundsValid_; g = g->parent_) g->boundsValid_ = false;
}

void Group::markRemoved() {
  if (isRemoved()) return;
  DisplayObject::markRemoved();
  // Children go with the group; the vector is released so their memory is freed too.
  auto kids = std::move(children_);
  children_.clear();
  for (auto& c : kids) {
    c->parent_ = nullptr;
    c->markRemoved();
  }
}

}  // namespace engine
