#include "exercises/MarkDoneRow.h"

#include "app/App.h"
#include "app/ContentGroup.h"

namespace mivara {

MarkDoneRowSpec MarkDoneRowSpec::at(double top) {
  MarkDoneRowSpec spec;
  spec.buttonY = top;
  spec.checkboxY = top + 4;
  spec.textCentreY = top + 17;
  return spec;
}

MarkDoneRow::MarkDoneRow(App& app, engine::Group& page, const MarkDoneRowSpec& spec,
                         std::function<void()> onSave) {
  engine::Engine& engine = app.engine();

  engine::ImageButtonSpec button;
  button.defaultImage = spec.buttonStem + "-1.png";
  button.pressedImage = spec.buttonStem + "-2.png";
  button.x = spec.buttonX;
  button.y = spec.buttonY;
  button.width = spec.buttonWidth;
  button.height = spec.buttonHeight;
  button.onRelease = [onSave = std::move(onSave)](engine::ImageButton&, const engine::TouchEvent&) {
    if (onSave) onSave();
  };
  button_ = engine.widgets().newImageButton(page, button);
  button_->setName("markDoneButton");

  engine::CheckboxSpec box;
  box.sheet = kSheet;
  box.frameWidth = kFrameWidth;
  box.frameHeight = kFrameHeight;
  box.x = spec.checkboxX;
  box.y = spec.checkboxY;
  box.width = kCheckboxWidth;
  box.height = kCheckboxHeight;
  box.onFrame = 2;
  box.isOn = false;
  checkbox_ = engine.widgets().newCheckbox(page, box);
  checkbox_->setName("markDoneCheckbox");

  engine::TextSpec label;
  label.text = spec.text;
  label.font = app.fontNameRegular;
  label.size = 12;
  label.color = {87, 75, 69, 1};
  label.width = spec.textWidth;
  label.height = spec.textHeight;
  text_ = engine.display().newText(page, label, spec.textX, spec.textCentreY);
  text_->setAnchor(0, 0.5);
  text_->setName("markDoneText");

  if (spec.keepsPosition) {
    ContentGroup::keepPosition(*button_);
    ContentGroup::keepPosition(*checkbox_);
    ContentGroup::keepPosition(*text_);
  }
}

}  // namespace mivara
