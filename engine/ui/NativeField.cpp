/*
 * Holds the state of one text field and tells its manager through changed whenever something that
 * shows is altered. Removal is final: remove, called on the field, and orphan, called by the
 * manager, both set removed_ and drop the listener and the owner, after which the setters here
 * return early.
 */
#include "engine/ui/NativeField.h"

#include <algorithm>

#include "engine/ui/NativeFields.h"

namespace engine {

NativeField::NativeField(NativeFields& owner, FieldKind kind, double x, double y, double w,
                         double h)
    : owner_(&owner), kind_(kind), x_(x), y_(y), w_(std::max(0.0, w)), h_(std::max(0.0, h)) {}

NativeField::~NativeField() = default;

void NativeField::changed() {
  if (owner_ && !removed_) owner_->fieldChanged();
}

void NativeField::setText(std::string text) {
  // Setting the same text again asks for no repaint.
  if (removed_ || text == text_) return;
  text_ = std::move(text);
  changed();
}

void NativeField::setPlaceholder(std::string text) {
  if (removed_) return;
  placeholder_ = std::move(text);
  changed();
}

void NativeField::setFont(FieldFont font) {
  if (removed_) return;
  font_ = std::move(font);
  changed();
}

void NativeField::setTextColor(const Color& c) {
  if (removed_) return;
  textColor_ = c;
  changed();
}

void NativeField::setHasBackground(bool on) {
  if (removed_) return;
  hasBackground_ = on;
  changed();
}

void NativeField::setSecure(bool on) {
  if (removed_) return;
  secure_ = on;
  changed();
}

void NativeField::setEditable(bool on) {
  if (removed_) return;
  editable_ = on;
  changed();
}

void NativeField::setVisible(bool on) {
  if (removed_) return;
  visible_ = on;
  changed();
}

void NativeField::setAlpha(double a) {
  if (removed_) return;
  // Values outside the range are pulled to its ends, so 1.5 becomes 1.
  alpha_ = std::clamp(a, 0.0, 1.0);
  changed();
}

// Goes through setPosition, which holds the check for a removed field.
void NativeField::setX(double v) {
  setPosition(v, y_);
}

void NativeField::setY(double v) {
  setPosition(x_, v);
}

void NativeField::setPosition(double x, double y) {
  if (removed_) return;
  x_ = x;
  y_ = y;
  changed();
}

void NativeField::setSize(double w, double h) {
  if (removed_) return;
  // A negative size becomes zero: setSize(-5, 20) leaves a field of 0 by 20, for which
  // FieldPainter draws nothing.
  w_ = std::max(0.0, w);
  h_ = std::max(0.0, h);
  changed();
}

Bounds NativeField::bounds() const {
  Bounds b;
  b.add(Point{x_, y_});
  b.add(Point{x_ + w_, y_ + h_});
  return b;
}

// The manager alone records the focus, so at most one of its fields can answer true.
bool NativeField::hasFocus() const {
  return owner_ && !removed_ && owner_->focused() == this;
}

void NativeField::remove() {
  if (removed_) return;
  // Marked first, so that nothing the manager does while letting go reaches it again.
  removed_ = true;
  listener_ = nullptr;
  if (owner_) owner_->fieldRemoved(this);
  owner_ = nullptr;
}

// Runs from the manager's destructor while it walks its list, so unlike remove it must not call
// fieldRemoved, which would erase from that list.
void NativeField::orphan() {
  removed_ = true;
  listener_ = nullptr;
  owner_ = nullptr;
}

void NativeField::raise(FieldPhase phase) {
  if (removed_ || !listener_) return;
  // The listener may remove this field or replace its own listener: both stay alive until it
  // returns.
  FieldPtr keep = shared_from_this();
  FieldListener listener = listener_;
  // The event holds its own copy of the text, so a listener that calls setText still reads what
  // the field held when the event was raised.
  listener(FieldEvent{phase, this, text_});
}

double NativeField::property(Property p) const {
  switch (p) {
    case Property::X:
      return x_;
    case Property::Y:
      return y_;
    case Property::Alpha:
      return alpha_;
    case Property::Width:
      return w_;
    case Property::Height:
      return h_;
    // Scale reads as 1, the factor that changes nothing, while rotation leaves the switch and
    // reads as 0.
    case Property::XScale:
    case Property::YScale:
      return 1;
    case Property::Rotation:
      break;
  }
  return 0;
}

void NativeField::setProperty(Property p, double value) {
  switch (p) {
    case Property::X:
      setX(value);
      break;
    case Property::Y:
      setY(value);
      break;
    case Property::Alpha:
      setAlpha(value);
      break;
    // Width and height are set one at a time here, so the other is passed back unchanged.
    case Property::Width:
      setSize(value, h_);
      break;
    case Property::Height:
      setSize(w_, value);
      break;
    // Writes to these are dropped: after setting XScale to 2, property still gives 1.
    case Property::XScale:
    case Property::YScale:
    case Property::Rotation:
      break;
  }
}

}  // namespace engine
