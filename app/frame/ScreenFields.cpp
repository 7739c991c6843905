/*
 * Creates a screen's native fields, keeps each with its page position and lists it in the app-wide
 * activeTextBoxes. That position stays fixed while the page scrolls, shifts or is covered: every
 * placement is worked out anew from it and the group's y, so moves never add up. Text limits and
 * prompt colours are applied to the field itself, on request.
 */
#include "app/frame/ScreenFields.h"

#include <algorithm>

#include "app/App.h"
#include "engine/data/Utf8.h"

namespace mivara {

ScreenFields::~ScreenFields() {
  // NOTE: the app may be gone by now (the engine frees its scenes last), so only the fields
  // themselves are touched; they belong to the engine.
  for (auto it = fields_.rbegin(); it != fields_.rend(); ++it) (*it)->field->remove();
}

PageField& ScreenFields::add(const FieldSpec& props, engine::FieldListener listener) {
  const bool singleLine = props.kind == engine::FieldKind::Field;
  const double y = props.y + (singleLine ? app_.fonts().textFieldPositionCorrection : 0);
  const double h = props.height + (singleLine ? app_.fonts().textFieldHeightCorrection : 0);
  auto& natives = app_.engine().fields();
  engine::FieldPtr field = singleLine ? natives.newField(props.x, y, props.width, h)
                                      : natives.newBox(props.x, y, props.width, h);
  field->setSecure(props.secure);
  field->setInputType(props.keyboard);
  field->setText(props.firstText);
  field->setHasBackground(props.hasBackground);
  if (props.textColor) field->setTextColor(*props.textColor);
  field->setFont(props.font ? *props.font
                            : engine::FieldFont{app_.fonts().fontTextObject.name,
                                                app_.fonts().fontTextObject.size});
  field->setAlpha(props.alpha);
  field->setListener(std::move(listener));

  // Both positions start from the corrected y. The typed colour is read back from the field, so a
  // spec without textColor keeps the colour the field already had.
  auto entry = std::make_unique<PageField>(PageField{field, props, y, y, field->textColor()});
  // Each entry has its own allocation, so a returned PageField& stays valid as the list grows,
  // until hideTextfields or destruction frees it.
  fields_.push_back(std::move(entry));
  colourShownText(*fields_.back());
  app_.activeTextBoxes().add(field, props.placeholder);
  return *fields_.back();
}

void ScreenFields::unregister(const engine::NativeField* field) {
  app_.activeTextBoxes().remove(field);
}

void ScreenFields::hideTextfields() {
  auto fields = std::move(fields_);
  fields_.clear();
  for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
    (*it)->field->remove();
    unregister((*it)->field.get());
  }
}

PageField* ScreenFields::find(const engine::NativeField* field) const {
  for (const auto& f : fields_)
    if (f->field.get() == field) return f.get();
  return nullptr;
}

// With duplicate names the field added first is found.
PageField* ScreenFields::find(const std::string& name) const {
  for (const auto& f : fields_)
    if (f->props.name == name) return f.get();
  return nullptr;
}

void ScreenFields::placeOnPage(double groupY) const {
  // A field at relYholder 120 under a group at -80 lands at y 40.
  for (const auto& f : fields_) f->field->setY(f->relYholder + groupY);
}

std::vector<engine::Handle> ScreenFields::animateOnPage(double groupY, double timeMs,
                                                        engine::Easing easing) const {
  std::vector<engine::Handle> handles;
  auto& animations = app_.engine().loop().animations();
  for (const auto& f : fields_)
    handles.push_back(
        animations.to(f->field, {.y = f->relYholder + groupY}, timeMs, {.easing = easing}));
  return handles;
}

void ScreenFields::parkAll() const {
  // relYholder is left alone, which is what lets putBackOnPage undo the parking.
  for (const auto& f : fields_) {
    f->field->setAlpha(0);
    f->field->setY(-1000);
  }
}

void ScreenFields::putBackOnPage(double groupY) const {
  for (const auto& f : fields_) {
    f->field->setY(f->relYholder + groupY);
    // Alpha becomes 1 whatever the spec's alpha was, so a field built invisible shows after this.
    f->field->setAlpha(1);
  }
}

void ScreenFields::applyByteLimit(const PageField& f) {
  const std::size_t limit = f.props.byteLimit;
  // The limit counts bytes, not characters: "één" has 3 characters but 5 bytes in UTF-8. Text
  // within the limit is not written back.
  if (limit == 0 || f.field->text().size() <= limit) return;
  f.field->setText(engine::cutToBytes(f.field->text(), limit));
}

void ScreenFields::colourShownText(const PageField& f) {
  // An empty placeholder never matches, so an empty field without a prompt keeps its typed colour.
  const bool showsPlaceholder =
      !f.props.placeholder.empty() && f.field->text() == f.props.placeholder;
  f.field->setTextColor(showsPlaceholder && f.props.placeholderColor ? *f.props.placeholderColor
                                                                     : f.typedColor);
}

}  // namespace mivara
