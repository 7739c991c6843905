#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/Handle.h"
#include "engine/ui/NativeField.h"

namespace mivara {

class App;
class SceneStash;

// The grey of the account screens' typed text, and of the prompts that stand in a field while
// nothing is typed there.
inline constexpr engine::Color kGreyFieldText{127, 127, 127};

// A native field as a screen's page gives it, in page coordinates (the ContentGroup's, with its
// y at 0) before the native-field corrections.
struct FieldSpec {
  std::string name;
  engine::FieldKind kind = engine::FieldKind::Field;
  double x = 0, y = 0, width = 0, height = 0;
  bool secure = false;
  engine::InputType keyboard = engine::InputType::Default;
  std::string firstText;
  // The text that stands for "nothing typed": emptied when editing begins on it and given back
  // to an empty field when editing ends. "" for a field without one.
  std::string placeholder;
  std::size_t byteLimit = 0;  // 0: no limit
  // The edit shift of this field: the ContentGroup's y (group shift) or the offset of every
  // page object (object shift) while it is edited.
  double shift = 0;
  // Fields made invisible at once when editing of this one begins.
  std::vector<std::string> hiddenAtOnce;
  double alpha = 0;  // when built
  std::optional<engine::Color> textColor;
  // The colour of the placeholder while the field shows it, so it reads as a prompt; the
  // field's own text keeps textColor. None: the placeholder looks like typed text.
  std::optional<engine::Color> placeholderColor;
  bool hasBackground = true;
  std::optional<engine::FieldFont> font;  // `fontTextObject` when not given

  // A multi-line box that shows its prompt until something is typed, cut at byteLimit bytes;
  // the single-line corrections do not apply to it.
  static FieldSpec promptedBox(std::string name, double x, double y, double width, double height,
                               const std::string& prompt, std::size_t byteLimit) {
    FieldSpec box;
    box.name = std::move(name);
    box.kind = engine::FieldKind::Box;
    box.x = x;
    box.y = y;
    box.width = width;
    box.height = height;
    box.firstText = prompt;
    box.placeholder = prompt;
    box.byteLimit = byteLimit;
    return box;
  }
};

// A registered field of a screen with its page position: `relYholder` is its y relative to the
// ContentGroup, `yOrigineel` its y when built, the base of the edit shift.
struct PageField {
  engine::FieldPtr field;
  FieldSpec props;
  double relYholder = 0;
  double yOrigineel = 0;
  // The colour the field's own text is drawn in.
  engine::Color typedColor;
};

// The native fields one screen made and registered in `activeTextBoxes`; nothing here ever
// reaches another screen's fields.
class ScreenFields {
 public:
  explicit ScreenFields(App& app) : app_(app) {}
  // A screen freed without being left takes its fields off the screen with it.
  ~ScreenFields();
  ScreenFields(const ScreenFields&) = delete;
  ScreenFields& operator=(const ScreenFields&) = delete;

  // Creates the field at its page place (single-line fields with the native-field corrections),
  // registers it and hands its input events to the listener.
  PageField& add(const FieldSpec& props, engine::FieldListener listener);
  // Removes every field of this screen from the screen and from `activeTextBoxes`, last first.
  void hideTextfields();

  std::size_t size() const { return fields_.size(); }
  bool empty() const { return fields_.empty(); }
  PageField& at(std::size_t i) const { return *fields_[i]; }
  PageField* find(const engine::NativeField* field) const;
  PageField* find(const std::string& name) const;

  // Every field to its page position under a ContentGroup at groupY.
  void placeOnPage(double groupY) const;
  // The same, animated; the handles are the caller's to keep.
  std::vector<engine::Handle> animateOnPage(double groupY, double timeMs,
                                            engine::Easing easing) const;
  // Every field off screen (alpha 0, y -1000), and back onto the page at alpha 1.
  void parkAll() const;
  void putBackOnPage(double groupY) const;

  // Cuts the field's text to its byte limit and writes it back when it was longer.
  static void applyByteLimit(const PageField& field);
  // Gives the field the colour of what it shows: the placeholder's colour while its text is
  // its placeholder, else the typed colour. Called wherever the placeholder is put in or taken
  // out, never while typing, so a typed text never changes colour under the finger.
  static void colourShownText(const PageField& field);

 private:
  void unregister(const engine::NativeField* field);

  App& app_;
  std::vector<std::unique_ptr<PageField>> fields_;
};

}  // namespace mivara
