#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/TextObject.h"
#include "engine/ui/Checkbox.h"
#include "engine/ui/ImageButton.h"

namespace mivara {

class App;

// Where the parts of an exercise's mark-done row lie, in page coordinates.
struct MarkDoneRowSpec {
  static constexpr const char* kDone = "Post op de moodwall dat ik deze oefening heb gedaan";

  std::string text = kDone;
  // The button's pictures are stem + "-1.png" and, pressed, stem + "-2.png".
  std::string buttonStem = "images/buttons/opslaan";
  double buttonX = 210, buttonY = 0, buttonWidth = 85, buttonHeight = 34;
  double checkboxX = 20, checkboxY = 0;
  double textX = 48, textWidth = 150;
  double textCentreY = 0;
  double textHeight = 0;  // 0: as high as the text needs
  // Every part moves with an object shift while a field of the page is edited.
  bool keepsPosition = false;

  // The row most exercises have: the button's top at `top`, the checkbox 4 and the text's
  // centre 17 below it.
  static MarkDoneRowSpec at(double top);
};

// The row under an exercise that marks it done: the mood-wall checkbox, its text and the save
// button. The checkbox has no handler of its own: a tap toggles it, and the save reads it.
class MarkDoneRow {
 public:
  static constexpr const char* kSheet = "images/checkbox_sheet.png";
  static constexpr int kFrameWidth = 48, kFrameHeight = 23;
  static constexpr double kCheckboxWidth = 24, kCheckboxHeight = 23;

  // Puts the row into the page, the checkbox off; onSave runs on the button's release.
  MarkDoneRow(App& app, engine::Group& page, const MarkDoneRowSpec& props,
              std::function<void()> onSave);

  bool isTicked() const { return checkbox_->isOn(); }
  engine::Checkbox& checkbox() const { return *checkbox_; }
  engine::ImageButton& button() const { return *button_; }
  engine::TextObject& text() const { return *text_; }

 private:
  std::shared_ptr<engine::ImageButton> button_;
  std::shared_ptr<engine::Checkbox> checkbox_;
  std::shared_ptr<engine::TextObject> text_;
};

}  // namespace mivara
