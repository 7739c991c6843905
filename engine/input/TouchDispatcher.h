#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/display/Display.h"
#include "engine/display/TouchEvent.h"
#include "engine/input/TouchInterceptor.h"

namespace engine {

// Delivers touches to the scene graph and derives the tap stream from them.
//
// A touch goes, in this order, to the object that holds its focus (only to it, wherever the
// finger is), else to the interceptors (topmost first), else to the listeners under its point:
// each hit leaf from the top down, then those of its ancestors that have not heard it yet,
// until one reports it handled. A touch that ends within 10 units of its start in x and in y,
// all along its way, is also delivered as a tap at its end point, through the interceptors and
// the tap listeners by the same rules, whoever handled the touch.
class TouchDispatcher {
 public:
  // A touch that wanders further than this from its start is no longer a tap.
  static constexpr double kTapSlop = 10;

  explicit TouchDispatcher(Display& display);
  TouchDispatcher(const TouchDispatcher&) = delete;
  TouchDispatcher& operator=(const TouchDispatcher&) = delete;

  // True when something took the touch or the tap it gave (a modal group counts).
  bool touch(const TouchEvent& event);

  // Off (the default): only the first touch is delivered; other fingers are ignored until it
  // ends.
  void setMultitouch(bool on) { multitouch_ = on; }
  bool multitouch() const { return multitouch_; }

  // Sends the rest of the touch only to the object's touch listener. Released when the touch
  // ends or is cancelled, by setFocus(nullptr, id), or once the object is removed.
  void setFocus(DisplayObject* object, int touchId);
  DisplayObject* focus(int touchId) const;

  // Layers above the scene graph. Higher layers are asked first; within a layer, the one added
  // last is asked first.
  void addInterceptor(TouchInterceptor* interceptor, int layer = 0);
  void removeInterceptor(TouchInterceptor* interceptor);

  // While a modal group is in the stage, touches and taps that nothing in or above it takes
  // are swallowed: nothing below it sees them. The one added last rules.
  void addModal(const GroupPtr& group);
  void removeModal(const Group* group);

 private:
  struct ActiveTouch {
    Point start;
    bool strayed = false;  // went further than kTapSlop from its start
  };
  struct Interceptor {
    TouchInterceptor* interceptor;
    int layer;
  };

  bool deliverTouch(TouchEvent event);
  bool deliverTap(const TapEvent& event);
  bool isRegistered(const TouchInterceptor* interceptor) const;
  const Group* activeModal();

  Display& display_;
  bool multitouch_ = false;
  std::map<int, ActiveTouch> touches_;
  std::map<int, std::weak_ptr<DisplayObject>> focus_;
  std::vector<Interceptor> interceptors_;  // asked from the front
  std::vector<std::weak_ptr<Group>> modals_;
};

}  // namespace engine
