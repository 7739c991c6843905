#include "app/frame/EditingShield.h"

#include "app/App.h"

namespace mivara {

EditingShield::EditingShield(App& app, engine::Group& view)
    : input_(app.engine().input()), loop_(app.engine().loop()) {
  rect_ = app.engine().display().newRect(view, app.geometry().leftX, app.geometry().topY,
                                         app.geometry().screenWidth, app.geometry().screenHeight);
  rect_->setFill({0, 0, 0, 1});
  rect_->setAlpha(0.01);
  rect_->setTouchOnly(true);
  rect_->setName("EditingShield");
}

void EditingShield::arm(std::function<void()> onTouch) {
  handler_ = std::move(onTouch);
  armed_ = true;
  rect_->setTapListener(nullptr);
  // The listener lives in the rectangle, so it never outlasts the screen.
  rect_->setTouchListener([this](const engine::TouchEvent& e) { return this->onTouch(e); });
}

void EditingShield::disarm() {
  // A shield that has just taken its touch keeps the rest of it.
  if (!armed_) return;
  armed_ = false;
  handler_ = nullptr;
  rect_->setTouchListener(nullptr);
}

bool EditingShield::onTouch(const engine::TouchEvent& event) {
  if (!armed_ || event.phase != engine::TouchPhase::Began) return true;
  auto handler = handler_;
  swallowRestOf(event.id);
  if (handler) handler();
  return true;
}

void EditingShield::swallowRestOf(int touchId) {
  armed_ = false;
  handler_ = nullptr;
  input_.setFocus(rect_.get(), touchId);
  rect_->setTapListener([](const engine::TapEvent&) { return true; });
  std::weak_ptr<engine::RectObject> weak = rect_;
  rect_->setTouchListener([this, weak](const engine::TouchEvent& e) {
    if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled) {
      // The tap of this touch is delivered right after its end, in the same dispatch: the
      // shield lets go of it on the next turn. A shield armed again meanwhile keeps listening.
      loop_.post([weak] {
        if (auto r = weak.lock()) r->setTapListener(nullptr);
      });
      if (!armed_) rect_->setTouchListener(nullptr);
    }
    return true;
  });
}

}  // namespace mivara
