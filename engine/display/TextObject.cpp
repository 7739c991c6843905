/*
 * Keeps a text's properties and the layout made from them in step: the constructor and the setters
 * of text and size lay the text out anew, while a new color leaves the layout as it is.
 */
#include "engine/display/TextObject.h"

#include "engine/display/Display.h"

namespace engine {

TextObject::TextObject(Display& display, TextSpec props)
    : DisplayObject(display, ObjectKind::Text), props_(std::move(props)) {
  relayout();
}

TextStyle TextObject::styleOf(const TextSpec& props) {
  // The height reaches the layout only with endsAtWholeLine. Otherwise 0 is passed, so a fixed
  // height of 40 changes height() but not measuredHeight().
  return {props.text,  props.font,  props.size,
          props.width, props.align, props.endsAtWholeLine ? props.height : 0};
}

void TextObject::relayout() {
  layout_ = display().fonts().layout(styleOf(props_));
  changed();
}

void TextObject::setText(std::string text) {
  if (text == props_.text) return;
  props_.text = std::move(text);
  relayout();
}

void TextObject::setColor(const Color& c) {
  props_.color = c;
  restyled();
}

void TextObject::setSize(double size) {
  props_.size = size;
  relayout();
}

double TextObject::measuredWidth() const {
  return layout_ ? layout_->width() : 0;
}
double TextObject::measuredHeight() const {
  return layout_ ? layout_->height() : 0;
}

double TextObject::width() const {
  return props_.width > 0 ? props_.width : measuredWidth();
}
double TextObject::height() const {
  return props_.height > 0 ? props_.height : measuredHeight();
}

}  // namespace engine
