/*
 * Builds the button, checkbox and text of the row straight into the page and holds shared handles
 * to them. Positions come from a spec, filled in by hand or by at(), and releasing the button
 * calls onSave; the row itself never acts on the tick.
 */
#include "exercises/MarkDoneRow.h"

#include "app/App.h"
#include "app/frame/ContentGroup.h"

namespace mivara {

MarkDoneRowSpec MarkDoneRowSpec::at(double top) {
  MarkDoneRowSpec props;
  props.buttonY = top;
  props.checkboxY = top + 4;
  // 17 is half the default button height of 34, so the text centres on the button: at(300) gives
  // 300, 304 and 317.
  props.textCentreY = top + 17;
  return props;
}

MarkDoneRow::MarkDoneRow(App& app, engine::Group& page, const MarkDoneRowSpec& props,
                         std::function<void()> onSave) {
  engine::Engine& engine = app.engine();

  engine::ImageButtonSpec button;
  button.defaultImage = props.buttonStem + "-1.png";
  button.pressedImage = props.buttonStem + "-2.png";
  button.x = props.buttonX;
  button.y = props.buttonY;
  button.width = props.buttonWidth;
  button.height = props.buttonHeight;
  button.onRelease = [onSave = std::move(onSave)](engine::ImageButton&, const engine::TouchEvent&) {
    if (onSave) onSave();
  };
  button_ = engine.widgets().newImageButton(page, button);
  button_->setName("markDoneButton");

  engine::CheckboxSpec box;
  box.sheet = kSheet;
  box.frameWidth = kFrameWidth;
  box.frameHeight = kFrameHeight;
  box.x = props.checkboxX;
  box.y = props.checkboxY;
  box.width = kCheckboxWidth;
  box.height = kCheckboxHeight;
  box.onFrame = 2;
  box.isOn = false;
  checkbox_ = engine.widgets().newCheckbox(page, box);
  checkbox_->setName("markDoneCheckbox");

  engine::TextSpec label;
  label.text = props.text;
  label.font = app.fonts().fontNameRegular;
  label.size = 12;
  label.color = {87, 75, 69, 1};
  label.width = props.textWidth;
  label.height = props.textHeight;
  text_ = engine.display().newText(page, label, props.textX, props.textCentreY);
  // The x is the text's left edge and the y its middle, so text of any height stays centred on
  // textCentreY.
  text_->setAnchor(0, 0.5);
  text_->setName("markDoneText");

  if (props.keepsPosition) {
    ContentGroup::keepPosition(*button_);
    ContentGroup::keepPosition(*checkbox_);
    ContentGroup::keepPosition(*text_);
  }
}

}  // namespace mivara
