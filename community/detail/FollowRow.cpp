/*
 * Builds a hidden row of a checkbox and its label, and passes a toggle on to the owner as a plain
 * bool.
 */
#include "community/detail/FollowRow.h"

#include "app/App.h"
#include "community/DetailLook.h"
#include "community/DetailParts.h"

namespace mivara {

FollowRow::FollowRow(App& app, engine::Group& parent, std::function<void(bool ticked)> onChange)
    : group_(newHiddenBlock(app, parent, "followRow")) {
  engine::Engine& engine = app.engine();
  engine::CheckboxSpec box;
  box.sheet = "images/checkbox_sheet.png";
  box.frameWidth = 48;
  box.frameHeight = 23;
  box.x = 20;
  box.y = 0;
  box.width = 24;
  box.height = 23;
  box.onFrame = 2;
  // Starts unticked; setTicked() brings in the state of the post once that is known.
  box.isOn = false;
  box.onChange = [onChange = std::move(onChange)](engine::Checkbox& b) {
    // An empty callback is allowed; then a toggle just changes the box.
    if (onChange) onChange(b.isOn());
  };
  checkbox_ = engine.widgets().newCheckbox(*group_, box);
  checkbox_->setName("followCheckbox");

  // Half the checkbox's height of 23 is 11.5; its right edge is at 20 + 24 = 44, so 48 leaves a
  // gap of 4.
  auto label = engine.display().newText(*group_,
                                        {.text = "Reacties op deze post bijhouden",
                                         .font = app.fonts().fontNameRegular,
                                         .size = 14,
                                         .color = detail_look::kBrown,
                                         .width = 250},
                                        48, 11.5);
  // Level with the checkbox's middle.
  label->setAnchor(0, 0.5);
  label->setName("followText");
}

}  // namespace mivara
