#pragma once

// The desktop backend's loop: real time, SDL events in, the frame out to the window.
// Supports: mouse as touch 0; minimise/restore as suspend/resume; closing as exit; frames at
// the configured rate, drawn only when something changed; extra event handlers (keyboard for
// native fields). Lacks: real multitouch.

#include <functional>
#include <vector>

#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Clock.h"
#include "engine/input/TouchEvent.h"
#include "engine/platform/Engine.h"

union SDL_Event;

namespace engine {

class SdlHost {
 public:
  // Returns true when it consumed the event.
  using EventHandler = std::function<bool(const SDL_Event&)>;

  SdlHost(Engine& engine, SdlWindow& window);

  void addEventHandler(EventHandler h) { handlers_.push_back(std::move(h)); }
  // Runs until the window is closed. Raises nothing itself before the first turn: the caller
  // raises the start event once the app is set up.
  void run();
  void stop() { running_ = false; }

 private:
  void handle(const SDL_Event& e);
  void touch(TouchPhase phase, int px, int py);

  Engine& engine_;
  SdlWindow& window_;
  std::vector<EventHandler> handlers_;
  bool running_ = true;
  bool mouseDown_ = false;
  Point start_;
  double lastTouchTime_ = 0;
};

}  // namespace engine
