/*
 * Keeps alerts in a queue and shows the one at its front. A button press and a cancel both end in
 * close, which takes the entry out and posts its callback to the loop; presentFront then lays out
 * whichever alert is now in front. Touches pass through press_, which decides when a button was
 * chosen.
 */
#include "engine/ui/Alerts.h"

#include <cmath>

#include "engine/input/TouchDispatcher.h"

namespace engine {

struct Alerts::Entry : Cancellable {
  Alerts* owner = nullptr;
  AlertContent content;
  OnClose onClose;
  void onCancel() override {
    if (owner) owner->cancelled(this);
  }
};

Alerts::Alerts(Loop& loop, Display& display, const Viewport& viewport)
    : loop_(loop), display_(display), viewport_(viewport), press_(display) {}

Alerts::~Alerts() {
  // An entry that outlives this object then finds no owner in onCancel and does not call back into
  // it.
  for (auto& e : queue_) e->owner = nullptr;
}

Handle Alerts::showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                         OnClose onClose) {
  auto entry = std::make_shared<Entry>();
  entry->owner = this;
  entry->content = AlertContent{std::move(title), std::move(message), std::move(buttons)};
  entry->onClose = std::move(onClose);
  queue_.push_back(entry);
  // A size of one means the new alert is itself the front; otherwise the shown one keeps its
  // layout and any touch on it.
  if (queue_.size() == 1) presentFront();
  return Handle(entry);
}

const AlertContent* Alerts::shown() const {
  return queue_.empty() ? nullptr : &queue_.front()->content;
}

void Alerts::presentFront() {
  // A finger still down on the old alert must not choose a button of the next one.
  press_.reset();
  layout_.reset();
  if (!queue_.empty())
    layout_.emplace(queue_.front()->content, display_.fonts(), viewport_.visibleContent());
  display_.markDirty();
}

// Callers pass a pointer of their own: a reference into queue_ would be disturbed by the erase,
// and the entry is still needed after it.
void Alerts::close(const std::shared_ptr<Entry>& entry, int index) {
  entry->owner = nullptr;
  std::erase(queue_, entry);
  if (auto fn = std::move(entry->onClose)) loop_.post([fn = std::move(fn), index] { fn(index); });
}

bool Alerts::press(std::size_t index) {
  if (queue_.empty() || index >= queue_.front()->content.buttons.size()) return false;
  auto entry = queue_.front();
  entry->finished = true;
  close(entry, static_cast<int>(index));
  presentFront();
  return true;
}

void Alerts::cancelled(Entry* entry) {
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    if (queue_[i].get() != entry) continue;
    auto keep = queue_[i];
    close(keep, kCancelled);
    // Cancelling a waiting alert leaves the shown one, and a press under way on it, untouched.
    if (i == 0) presentFront();
    return;
  }
}

bool Alerts::interceptTouch(const TouchEvent& event) {
  if (!layout_) return false;
  const auto chosen = press_.touch(event, [this](Point p) { return layout_->buttonAt(p); });
  if (chosen && *chosen >= 0) press(static_cast<std::size_t>(*chosen));
  return true;
}

bool Alerts::interceptTap(const TapEvent&) {
  return press_.takesTap(layout_.has_value());
}

void Alerts::paint(cairo_t* cr, const Viewport& viewport) {
  if (layout_) layout_->paint(cr, press_.shownPressed(), viewport.antialias);
}

}  // namespace engine
