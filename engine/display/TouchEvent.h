#pragma once

namespace engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// In content units; time on the loop's clock.
struct TouchEvent {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  double x = 0, y = 0;
  double xStart = 0, yStart = 0;
  double time = 0;
  // The object whose listener is being called.
  DisplayObject* target = nullptr;
};

struct TapEvent {
  double x = 0, y = 0;
  double time = 0;
  DisplayObject* target = nullptr;
  // The touch that made the tap.
  int touchId = 0;
};

}  // namespace engine
