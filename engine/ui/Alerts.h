#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Loop.h"
#include "engine/display/Display.h"
#include "engine/input/TouchInterceptor.h"
#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"
#include "engine/ui/AlertContent.h"
#include "engine/ui/AlertLayout.h"
#include "engine/ui/ModalPress.h"

namespace engine {

// Modal alerts drawn by the engine above everything, one at a time in the order they were
// asked for. While one shows it takes every touch and tap; a button acts when a touch that
// began on it also ends on it.
//
// onClose hears the index of the pressed button (0 for the first), or kCancelled when the
// alert was cancelled (shown or still waiting). It always runs through the loop's queue, so
// never inside showAlert, cancelAlert or the touch that pressed the button.
class Alerts : public OverlayPainter, public TouchInterceptor {
 public:
  // Asked first: above the native fields and the scene graph.
  static constexpr int kTouchLayer = 100;
  static constexpr int kCancelled = -1;
  using OnClose = std::function<void(int index)>;

  Alerts(Loop& loop, Display& display, const Viewport& viewport);
  ~Alerts() override;
  Alerts(const Alerts&) = delete;
  Alerts& operator=(const Alerts&) = delete;

  // Button texts are shown exactly as given. The handle is pending while the alert waits or
  // shows.
  Handle showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                   OnClose onClose = {});
  // Closes the alert, shown or waiting, with kCancelled; nothing for a closed one.
  void cancelAlert(const Handle& handle) { handle.cancel(); }

  // The alert on screen, if any.
  const AlertContent* shown() const;
  // Where the shown alert's panel and buttons lie, if one shows.
  const AlertLayout* layout() const { return layout_ ? &*layout_ : nullptr; }
  std::size_t waiting() const { return queue_.empty() ? 0 : queue_.size() - 1; }
  // Presses a button of the shown alert as a finger would. False when there is no such button.
  bool press(std::size_t index);

  void paint(cairo_t* cr, const Viewport& viewport) override;
  bool interceptTouch(const TouchEvent& event) override;
  bool interceptTap(const TapEvent& event) override;

 private:
  struct Entry;
  void close(const std::shared_ptr<Entry>& entry, int index);
  void cancelled(Entry* entry);
  void presentFront();

  Loop& loop_;
  Display& display_;
  const Viewport& viewport_;
  std::deque<std::shared_ptr<Entry>> queue_;  // the front one shows
  std::optional<AlertLayout> layout_;         // of the one that shows
  // The touch on a button; the tap of the touch that closed an alert belongs to that alert.
  ModalPress press_;
};

}  // namespace engine
