#include "engine/ui/NativeFields.h"

#include <algorithm>

#include "engine/data/Utf8.h"
#include "engine/ui/FieldPainter.h"

namespace engine {

namespace {

bool isContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The bytes of the character that starts at i (a stray continuation byte counts alone).
std::size_t characterLength(std::string_view text, std::size_t i) {
  std::size_t end = i + 1;
  while (end < text.size() && isContinuation(text[end])) ++end;
  return end - i;
}

}  // namespace

NativeFields::NativeFields(Display& display, const Viewport& viewport)
    : display_(display), viewport_(viewport) {}

NativeFields::~NativeFields() {
  // Whoever still holds a field keeps a husk that no longer reaches this manager.
  for (auto& f : fields_) f->orphan();
}

FieldPtr NativeFields::make(FieldKind kind, double x, double y, double w, double h) {
  auto field = std::make_shared<NativeField>(*this, kind, x, y, w, h);
  fields_.push_back(field);
  display_.markDirty();
  return field;
}

FieldPtr NativeFields::newField(double x, double y, double w, double h) {
  return make(FieldKind::Field, x, y, w, h);
}

FieldPtr NativeFields::newBox(double x, double y, double w, double h) {
  return make(FieldKind::Box, x, y, w, h);
}

void NativeFields::fieldRemoved(NativeField* field) {
  if (focused_ == field) focused_ = nullptr;
  std::erase_if(fields_, [&](const FieldPtr& f) { return f.get() == field; });
  display_.markDirty();
}

bool NativeFields::setFocus(NativeField* field) {
  if (!field) {
    hideKeyboard();
    return true;
  }
  if (field->isRemoved() || field->owner_ != this || !field->isEditable()) return false;
  if (focused_ == field) return true;
  FieldPtr keep = field->shared_from_this();
  NativeField* previous = focused_;
  focused_ = field;
  display_.markDirty();
  if (previous) previous->raise(FieldPhase::Ended);
  // The ended handler may have moved the focus on, or removed this field.
  if (focused_ == field) field->raise(FieldPhase::Began);
  return true;
}

void NativeFields::hideKeyboard() {
  NativeField* previous = focused_;
  if (!previous) return;
  focused_ = nullptr;
  display_.markDirty();
  previous->raise(FieldPhase::Ended);
}

NativeField* NativeFields::editableFocus() const {
  return focused_ && focused_->isEditable() ? focused_ : nullptr;
}

void NativeFields::append(NativeField& field, std::string_view text) {
  field.text_.append(text);
  display_.markDirty();
}

bool NativeFields::type(std::string_view text) {
  if (!editableFocus()) return false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = characterLength(text, i);
    const std::string_view ch = text.substr(i, n);
    i += n;
    // Each character goes to whichever field has the focus by then: a listener may have moved
    // it, or rewritten the text (a byte limit), and the next character builds on that.
    NativeField* field = editableFocus();
    if (!field) break;
    if (ch == "\r") continue;
    if (ch == "\n") {
      pressReturn();
      continue;
    }
    append(*field, ch);
    field->raise(FieldPhase::Editing);
  }
  return true;
}

bool NativeFields::paste(std::string_view text) {
  NativeField* field = editableFocus();
  if (!field) return false;
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (c == '\r') continue;
    clean.push_back(c == '\n' && field->kind() == FieldKind::Field ? ' ' : c);
  }
  if (clean.empty()) return true;
  append(*field, clean);
  field->raise(FieldPhase::Editing);
  return true;
}

bool NativeFields::backspace() {
  NativeField* field = editableFocus();
  if (!field) return false;
  if (field->text_.empty()) return true;
  // The longest start that fits in one byte less is the text without its last character.
  field->text_ = cutToBytes(field->text_, field->text_.size() - 1);
  display_.markDirty();
  field->raise(FieldPhase::Editing);
  return true;
}

bool NativeFields::pressReturn() {
  NativeField* field = editableFocus();
  if (!field) return false;
  if (field->kind() == FieldKind::Field) {
    field->raise(FieldPhase::Submitted);
  } else {
    append(*field, "\n");
    field->raise(FieldPhase::Editing);
  }
  return true;
}

NativeField* NativeFields::fieldAt(Point p) const {
  if (!viewport_.visibleContent().contains(p)) return nullptr;
  for (auto it = fields_.rbegin(); it != fields_.rend(); ++it) {
    const NativeField& f = **it;
    if (f.isVisible() && f.alpha() > 0 && f.bounds().contains(p)) return it->get();
  }
  return nullptr;
}

bool NativeFields::interceptTouch(const TouchEvent& event) {
  if (event.phase == TouchPhase::Began) {
    beganOn_[event.id] = fieldAt(Point{event.x, event.y});
    if (!beganOn_[event.id]) return false;
    touches_.insert(event.id);
    return true;
  }
  if (!touches_.count(event.id)) return false;
  if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled)
    touches_.erase(event.id);
  return true;
}

bool NativeFields::interceptTap(const TapEvent& event) {
  const auto began = beganOn_.find(event.touchId);
  const NativeField* beganOn = began == beganOn_.end() ? nullptr : began->second;
  if (began != beganOn_.end()) beganOn_.erase(began);
  NativeField* field = fieldAt(Point{event.x, event.y});
  // A touch that began elsewhere (on the shield that ended typing, say) belongs to what it
  // began on, even when a field has come to lie under the finger since.
  if (!field || field != beganOn) return false;
  if (field->isEditable()) setFocus(field);
  return true;
}

void NativeFields::setLineInsets(double top, double bottom) {
  insetTop_ = top;
  insetBottom_ = bottom;
  display_.markDirty();
}

void NativeFields::paint(cairo_t* cr, const Viewport& viewport) {
  const Bounds visible = viewport.visibleContent();
  // A copy: painting never changes the list, but it must not depend on that.
  const auto shown = fields_;
  for (const auto& f : shown) {
    if (!f->isVisible() || f->alpha() <= 0 || !f->bounds().intersects(visible)) continue;
    FieldPainter::paint(cr, *f, display_.fonts(), f.get() == focused_, viewport.antialias,
                        insetTop_, insetBottom_);
  }
}

}  // namespace engine
