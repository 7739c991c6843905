#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Animatable.h"
#include "engine/core/Geometry.h"

namespace engine {

class NativeFields;

enum class FieldKind { Field, Box };  // single-line text field, multi-line text box

// A hint to the keyboard; the desktop and headless keyboards type anything into any field.
enum class InputType { Default, Email, Number, Phone, Url };

enum class FieldPhase { Began, Editing, Ended, Submitted };

class NativeField;

struct FieldEvent {
  FieldPhase phase = FieldPhase::Began;
  NativeField* field = nullptr;
  std::string text;  // the field's text when the event was raised
};

using FieldListener = std::function<void(const FieldEvent&)>;

struct FieldFont {
  std::string name = "FS Me";
  double size = 13;  // content units
};

// An emulated native text field or box: drawn above the scene graph by NativeFields, placed by
// its top-left corner in content units, moved only by code and animations. Held by shared_ptr
// so animations can target it; once removed it is a husk on which every call is harmless.
class NativeField : public Animatable, public std::enable_shared_from_this<NativeField> {
 public:
  NativeField(NativeFields& owner, FieldKind kind, double x, double y, double w, double h);
  ~NativeField() override;
  NativeField(const NativeField&) = delete;
  NativeField& operator=(const NativeField&) = delete;

  FieldKind kind() const { return kind_; }

  const std::string& text() const { return text_; }
  // Raises no event.
  void setText(std::string text);
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string text);
  const FieldFont& font() const { return font_; }
  void setFont(FieldFont font);
  const Color& textColor() const { return textColor_; }
  void setTextColor(const Color& c);
  bool hasBackground() const { return hasBackground_; }
  void setHasBackground(bool on);
  bool isSecure() const { return secure_; }
  void setSecure(bool on);
  InputType inputType() const { return inputType_; }
  void setInputType(InputType t) { inputType_ = t; }
  bool isEditable() const { return editable_; }
  void setEditable(bool on);
  bool isVisible() const { return visible_; }
  void setVisible(bool on);
  double alpha() const { return alpha_; }
  void setAlpha(double a);

  double x() const { return x_; }
  double y() const { return y_; }
  double width() const { return w_; }
  double height() const { return h_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  void setSize(double w, double h);
  Bounds bounds() const;

  void setListener(FieldListener listener) { listener_ = std::move(listener); }
  bool hasFocus() const;

  // Takes the field off the screen for good (idempotent). It loses the keyboard focus without
  // an event, since its listener goes with it.
  void remove();
  bool isRemoved() const { return removed_; }

  // Animatable: x, y and alpha (width and height too); the rest reads as neutral.
  double property(Property p) const override;
  void setProperty(Property p, double value) override;
  bool isAlive() const override { return !removed_; }

 private:
  friend class NativeFields;
  void changed();
  void raise(FieldPhase phase);
  // Called by the manager when it goes before its fields.
  void orphan();

  NativeFields* owner_;
  FieldKind kind_;
  double x_, y_, w_, h_;
  std::string text_;
  std::string placeholder_;
  FieldFont font_;
  Color textColor_{0, 0, 0, 1};
  bool hasBackground_ = true;
  bool secure_ = false;
  InputType inputType_ = InputType::Default;
  bool editable_ = true;
  bool visible_ = true;
  double alpha_ = 1;
  bool removed_ = false;
  FieldListener listener_;
};

using FieldPtr = std::shared_ptr<NativeField>;

}  // namespace engine
