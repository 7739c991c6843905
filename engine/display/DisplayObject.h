#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Animatable.h"
#include "engine/core/Geometry.h"
#include "engine/display/TouchEvent.h"

namespace engine {

class Display;
class Group;

enum class ObjectKind { Group, Image, Sheet, Rect, RoundedRect, Line, Text };

using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

// A node of the scene graph. Objects are held by shared_ptr: the parent owns its children, and
// whoever else keeps a pointer keeps only a husk once the object is removed: a removed object
// is out of the tree, has no listeners, and its animations end silently, so every later
// operation on it is harmless.
class DisplayObject : public Animatable, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject(Display& display, ObjectKind kind);
  ~DisplayObject() override;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  ObjectKind kind() const { return kind_; }
  Display& display() const { return *display_; }

  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  double anchorX() const { return anchorX_; }
  double anchorY() const { return anchorY_; }
  void setAnchor(double ax, double ay);
  double xScale() const { return xScale_; }
  double yScale() const { return yScale_; }
  void setScale(double sx, double sy);
  void setXScale(double v) { setScale(v, yScale_); }
  void setYScale(double v) { setScale(xScale_, v); }
  double rotation() const { return rotation_; }
  void setRotation(double degrees);
  double alpha() const { return alpha_; }
  void setAlpha(double a);
  bool isVisible() const { return visible_; }
  void setVisible(bool v);
  bool isHitTestable() const { return hitTestable_; }
  void setHitTestable(bool v) { hitTestable_ = v; }
  // Only a touch target: hit and touched as its alpha and visibility say, never drawn.
  bool isTouchOnly() const { return touchOnly_; }
  void setTouchOnly(bool v);
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // Own size in local units before scale: the drawn box of a leaf, the content bounds of a group.
  virtual double width() const;
  virtual double height() const;

  // The box the object covers in its own coordinates (anchor applied). Groups: union of children,
  // kept until something in the group moves, resizes, comes or goes.
  virtual Bounds localBounds() const;
  // Maps the object's own coordinates into its parent's.
  Affine localTransform() const;
  // Maps the object's own coordinates into content (stage) coordinates.
  Affine contentTransform() const;
  Bounds contentBounds() const;
  // The object's box in its parent's coordinates.
  Bounds boundsInParent() const;
  Point localToContent(Point p) const { return contentTransform().apply(p); }
  Point contentToLocal(Point p) const { return contentTransform().inverse().apply(p); }

  double effectiveAlpha() const;
  // It and every ancestor visible, and attached to the stage.
  bool isShown() const;

  Group* parent() const { return parent_; }
  bool isRemoved() const { return removed_; }
  // Takes the object out of its parent and frees its subtree's listeners and animations.
  void removeSelf();

  void setTouchListener(TouchListener l) { touch_ = std::move(l); }
  void setTapListener(TapListener l) { tap_ = std::move(l); }
  const TouchListener& touchListener() const { return touch_; }
  const TapListener& tapListener() const { return tap_; }

  // The y the page builder placed the object at, kept as the base of the page's edit shift;
  // objects placed otherwise have none and are not shifted.
  void setYOrigineel(double y) { yOrigineel_ = y; }
  bool hasYOrigineel() const { return yOrigineel_.has_value(); }
  double yOrigineel() const { return yOrigineel_.value_or(0); }

  // Animatable
  double property(Property p) const override;
  void setProperty(Property p, double value) override;
  bool isAlive() const override { return !removed_; }

 protected:
  // Something that moves or resizes the object: the bounds of the groups around it change too.
  void changed();
  // Something that changes only how the object looks.
  void restyled();
  // Leaves that can be resized by code and animations.
  virtual void setSizeProperty(Property, double) {}

 private:
  friend class Group;
  friend class Display;
  virtual void markRemoved();

  Display* display_;
  ObjectKind kind_;
  Group* parent_ = nullptr;
  bool removed_ = false;
  double x_ = 0, y_ = 0;
  double anchorX_ = 0, anchorY_ = 0;
  double xScale_ = 1, yScale_ = 1;
  double rotation_ = 0;
  double alpha_ = 1;
  bool visible_ = true;
  bool hitTestable_ = false;
  bool touchOnly_ = false;
  std::string name_;
  TouchListener touch_;
  TapListener tap_;
  std::optional<double> yOrigineel_;
};

using ObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace engine
