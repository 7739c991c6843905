#pragma once

#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/display/Display.h"
#include "engine/input/TouchInterceptor.h"
#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"
#include "engine/ui/NativeField.h"

namespace engine {

// The emulated native text fields of one engine: it makes them, holds them until they are
// removed, draws them above the scene graph (never into a capture), owns the keyboard focus and
// takes the touches that land on them.
//
// A touch that begins on a visible field with alpha above 0, inside the visible area, belongs
// to the fields (the scene graph does not see it); its tap gives an editable field the focus,
// while a read-only one takes it without editing. A touch elsewhere leaves the focus as it is.
class NativeFields : public OverlayPainter, public TouchInterceptor {
 public:
  // Asked before the scene graph, after the alerts.
  static constexpr int kTouchLayer = 10;

  NativeFields(Display& display, const Viewport& viewport);
  ~NativeFields() override;
  NativeFields(const NativeFields&) = delete;
  NativeFields& operator=(const NativeFields&) = delete;

  // At (left, top) with the given size in content units.
  FieldPtr newField(double x, double y, double w, double h);  // single line
  FieldPtr newBox(double x, double y, double w, double h);    // multi-line, wrapping
  // The fields not yet removed, in creation order.
  const std::vector<FieldPtr>& fields() const { return fields_; }

  // Gives the keyboard to an editable field: ended to the field that had it, then began to
  // this one. False (and nothing changes) for a removed, read-only or foreign field.
  // setFocus(nullptr) is hideKeyboard().
  bool setFocus(NativeField* field);
  // Takes the keyboard away; the field that had it hears ended.
  void hideKeyboard();
  NativeField* focused() const { return focused_; }

  // Keyboard input into the focused field; false when no editable field has the focus.
  // Each character as typed, with an editing event after each; "\n" acts as Return.
  bool type(std::string_view text);
  // The whole text at once, one editing event; line breaks become blanks in a single-line field.
  bool paste(std::string_view text);
  // Removes the last character; an empty text raises nothing.
  bool backspace();
  // Submitted on a single-line field; a new line (an edit) in a box.
  bool pressReturn();

  // Space above and below the text of single-line fields, as a platform's own field keeps
  // inside its frame; the text is centred in what is left.
  void setLineInsets(double top, double bottom);

  void paint(cairo_t* cr, const Viewport& viewport) override;
  bool interceptTouch(const TouchEvent& event) override;
  bool interceptTap(const TapEvent& event) override;

 private:
  friend class NativeField;
  void fieldChanged() { display_.markDirty(); }
  void fieldRemoved(NativeField* field);
  FieldPtr make(FieldKind kind, double x, double y, double w, double h);
  // The topmost field that takes a touch at this point.
  NativeField* fieldAt(Point p) const;
  NativeField* editableFocus() const;
  void append(NativeField& field, std::string_view text);

  Display& display_;
  const Viewport& viewport_;
  std::vector<FieldPtr> fields_;
  NativeField* focused_ = nullptr;
  double insetTop_ = 0, insetBottom_ = 0;
  std::set<int> touches_;  // touches that began on a field
  // The field each touch began on (null for none), until its tap is decided: a field takes
  // focus only from a touch that began on it.
  std::map<int, const NativeField*> beganOn_;
};

}  // namespace engine
