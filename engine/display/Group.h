#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

// Ordered children, bottom first. Groups have no area of their own and ignore their anchor:
// they rotate and scale about their origin.
class Group : public DisplayObject {
 public:
  explicit Group(Display& display);

  // Appends on top; an object that lies in another group moves here.
  void add(const ObjectPtr& child);
  // Inserts at a stacking index (0 = bottom), clamped to the child count.
  void insert(std::size_t index, const ObjectPtr& child);
  void remove(DisplayObject* child);
  void toFront(DisplayObject* child);
  void toBack(DisplayObject* child);
  std::size_t size() const { return children_.size(); }
  const ObjectPtr& child(std::size_t i) const { return children_[i]; }
  const std::vector<ObjectPtr>& children() const { return children_; }
  std::optional<std::size_t> indexOf(const DisplayObject* child) const;

  // Clipping rectangle in the group's own coordinates: nothing outside it is drawn or hit.
  void setClip(std::optional<Bounds> clip);
  const std::optional<Bounds>& clip() const { return clip_; }

  double width() const override { return localBounds().width(); }
  double height() const override { return localBounds().height(); }
  // Union of the children's boxes, invisible and transparent ones included.
  Bounds localBounds() const override;

 private:
  friend class DisplayObject;
  void markRemoved() override;
  void detach(const ObjectPtr& child);
  // The group's bounds and those of every group around it are to be measured again.
  void invalidateBounds();

  std::vector<ObjectPtr> children_;
  std::optional<Bounds> clip_;
  // Valid only while boundsValid_; a valid group's subgroups are valid too, so invalidating
  // can stop at the first group that is invalid already.
  mutable Bounds bounds_;
  mutable bool boundsValid_ = false;
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace engine
