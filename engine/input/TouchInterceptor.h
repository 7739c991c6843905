#pragma once

#include "engine/display/TouchEvent.h"

namespace engine {

// A layer drawn above the scene graph (alerts, native fields) that sees touches and taps before
// the scene graph does. Interceptors are asked in order, topmost first.
class TouchInterceptor {
 public:
  virtual ~TouchInterceptor() = default;
  // Returns true when the layer took the touch; the scene graph then does not see it.
  virtual bool interceptTouch(const TouchEvent& event) = 0;
  virtual bool interceptTap(const TapEvent& event) = 0;
};

}  // namespace engine
