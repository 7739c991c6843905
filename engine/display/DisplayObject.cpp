/*
 * Keeps the state shared by all nodes of the tree and turns it into transforms, boxes and redraw
 * requests. Setters store a value and then call changed() when geometry is affected, or restyled()
 * when only the look is. Both mark the display dirty, but only changed() discards the cached
 * bounds of the groups around the object. Animations reach the same setters through setProperty().
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Display.h"
#include "engine/display/Group.h"

namespace engine {

DisplayObject::DisplayObject(Display& display, ObjectKind kind) : display_(&display), kind_(kind) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::changed() {
  // A removed object may outlive its display, so display_ must not be touched past this point.
  if (removed_) return;
  display_->markDirty();
  // Starts at the parent because an object's local box does not include its own position, scale or
  // rotation.
  if (parent_) parent_->invalidateBounds();
}

void DisplayObject::restyled() {
  if (!removed_) display_->markDirty();
}

void DisplayObject::setX(double v) {
  if (x_ != v) x_ = v, changed();
}
void DisplayObject::setY(double v) {
  if (y_ != v) y_ = v, changed();
}
void DisplayObject::setPosition(double x, double y) {
  setX(x);
  setY(y);
}
void DisplayObject::setAnchor(double ax, double ay) {
  anchorX_ = ax;
  anchorY_ = ay;
  changed();
}
void DisplayObject::setScale(double sx, double sy) {
  xScale_ = sx;
  yScale_ = sy;
  changed();
}
void DisplayObject::setRotation(double degrees) {
  rotation_ = degrees;
  changed();
}
void DisplayObject::setAlpha(double a) {
  // Clamped before the comparison, so setting 1.5 on an opaque object requests no redraw.
  a = a < 0 ? 0 : (a > 1 ? 1 : a);
  if (alpha_ != a) alpha_ = a, restyled();
}
void DisplayObject::setVisible(bool v) {
  if (visible_ != v) visible_ = v, restyled();
}
void DisplayObject::setTouchOnly(bool v) {
  if (touchOnly_ != v) touchOnly_ = v, restyled();
}

double DisplayObject::width() const {
  return 0;
}
double DisplayObject::height() const {
  return 0;
}

// With anchor 0.5 and width 100 the box runs from -50 to 50; with anchor 0, from 0 to 100.
Bounds DisplayObject::localBounds() const {
  Bounds b;
  double w = width(), h = height();
  b.add(Point{-anchorX_ * w, -anchorY_ * h});
  b.add(Point{(1 - anchorX_) * w, (1 - anchorY_) * h});
  return b;
}

Affine DisplayObject::localTransform() const {
  // The rightmost factor applies first: scale, then rotation about the origin, then the move to
  // the position.
  return Affine::translate(x_, y_) * Affine::rotateDegrees(rotation_) *
         Affine::scale(xScale_, yScale_);
}

Affine DisplayObject::contentTransform() const {
  Affine m = localTransform();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
  return m;
}

Bounds DisplayObject::contentBounds() const {
  return contentTransform().map(localBounds());
}

Bounds DisplayObject::boundsInParent() const {
  return localTransform().map(localBounds());
}

double DisplayObject::effectiveAlpha() const {
  double a = alpha_;
  for (const DisplayObject* p = parent_; p; p = p->parent_) a *= p->alpha_;
  return a;
}

bool DisplayObject::isShown() const {
  const DisplayObject* o = this;
  for (; o; o = o->parent_) {
    if (!o->visible_ || o->removed_) return false;
    // The topmost ancestor must be the stage itself; a detached tree has another root and is not
    // shown. Alpha plays no part.
    if (!o->parent_) return o == &display_->stage();
  }
  return false;
}

void DisplayObject::removeSelf() {
  if (parent_) {
    parent_->remove(this);
  } else if (this != &display_->stage()) {
    markRemoved();
  }
}

void DisplayObject::markRemoved() {
  if (removed_) return;
  display_->markDirty();
  // Set before the listeners are dropped, so a call that comes back while their captures are
  // destroyed finds the object already removed.
  removed_ = true;
  // Listeners often capture their owners: dropping them breaks the cycle.
  touch_ = nullptr;
  tap_ = nullptr;
}

double DisplayObject::property(Property p) const {
  switch (p) {
    case Property::X:
      return x_;
    case Property::Y:
      return y_;
    case Property::Alpha:
      return alpha_;
    case Property::XScale:
      return xScale_;
    case Property::YScale:
      return yScale_;
    case Property::Rotation:
      return rotation_;
    case Property::Width:
      return width();
    case Property::Height:
      return height();
  }
  return 0;
}

void DisplayObject::setProperty(Property p, double v) {
  switch (p) {
    case Property::X:
      return setX(v);
    case Property::Y:
      return setY(v);
    case Property::Alpha:
      return setAlpha(v);
    case Property::XScale:
      return setXScale(v);
    case Property::YScale:
      return setYScale(v);
    case Property::Rotation:
      return setRotation(v);
    case Property::Width:
    case Property::Height:
      // The base setSizeProperty() ignores the value, so animating the width of a group has no
      // effect.
      return setSizeProperty(p, v);
  }
}

}  // namespace engine
