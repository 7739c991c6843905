#include "engine/display/TextObject.h"

#include "engine/display/Display.h"

namespace engine {

TextObject::TextObject(Display& display, TextSpec props)
    : DisplayObject(display, ObjectKind::Text), spec_(std::move(props)) {
  relayout();
}

void TextObject::relayout() {
  layout_ = display().fonts().layout({spec_.text, spec_.font, spec_.size, spec_.width, spec_.align,
                                      spec_.endsAtWholeLine ? spec_.height : 0});
  changed();
}

void TextObject::setText(std::string text) {
  if (text == spec_.text) return;
  spec_.text = std::move(text);
  relayout();
}

void TextObject::setColor(const Color& c) {
  spec_.color = c;
  restyled();
}

void TextObject::setSize(double size) {
  spec_.size = size;
  relayout();
}

double TextObject::measuredWidth() const {
  return layout_ ? layout_->width() : 0;
}
double TextObject::measuredHeight() const {
  return layout_ ? layout_->height() : 0;
}

double TextObject::width() const {
  return spec_.width > 0 ? spec_.width : measuredWidth();
}
double TextObject::height() const {
  return spec_.height > 0 ? spec_.height : measuredHeight();
}

}  // namespace engine
