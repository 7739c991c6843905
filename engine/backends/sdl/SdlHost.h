#pragma once

// The desktop backend's loop: real time, SDL events in, the frame out to the window.
// Supports: mouse as touch 0; with Ctrl or Alt held at the press, the mouse as a two-finger
// pinch (touch 1 mirrors it, see PinchEmulation); minimise/restore as suspend/resume; closing as
// exit; frames at the configured rate while something has frame work, drawn only when something
// changed, and sleep otherwise until the next timer, transfer check or input; extra event
// handlers (keyboard for native fields). Lacks: real multitouch (more than the emulated pinch, or
// two fingers moving independently).

#include <functional>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/backends/sdl/PinchEmulation.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Clock.h"
#include "engine/display/TouchEvent.h"

union SDL_Event;

namespace engine {

class SdlHost {
 public:
  // Returns true when it consumed the event.
  using EventHandler = std::function<bool(const SDL_Event&)>;
  // How often a transfer in flight is looked at.
  static constexpr double kTransferCheckMs = 5;

  SdlHost(Engine& engine, SdlWindow& window);

  void addEventHandler(EventHandler h) { handlers_.push_back(std::move(h)); }
  // Runs until the window is closed. Raises nothing itself before the first turn: the caller
  // raises the start event once the app is set up.
  void run();
  void stop() { running_ = false; }

 private:
  void handle(const SDL_Event& e);
  // The mouse at a window pixel: touch 0, and touch 1 right after it while pinching.
  void pointer(TouchPhase phase, int windowX, int windowY);
  void touch(int id, TouchPhase phase, double px, double py);

  Engine& engine_;
  SdlWindow& window_;
  std::vector<EventHandler> handlers_;
  bool running_ = true;
  bool mouseDown_ = false;
  std::optional<PinchEmulation> pinch_;  // set from a modified press until the release
  Point starts_[2];                      // per touch id
  double lastTouchTime_ = 0;
};

}  // namespace engine
