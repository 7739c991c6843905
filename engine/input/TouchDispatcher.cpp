#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/input/HitTest.h"

namespace engine {

namespace {

// Walks the hit leaves from the top down, each followed by its ancestors, and calls every
// listener once until one takes the event. Listeners may remove objects or change the tree:
// the objects are kept alive for the walk, removed ones are skipped, and each listener is
// called through a copy so that it survives its own object's removal.
template <class Event, class ListenerOf>
bool dispatchToTree(const HitResult& hits, Event event, ListenerOf listenerOf) {
  std::unordered_set<const DisplayObject*> heard;
  auto offer = [&](const ObjectPtr& object) {
    if (object->isRemoved() || !heard.insert(object.get()).second) return false;
    auto listener = listenerOf(*object);
    if (!listener) return false;
    event.target = object.get();
    return listener(event);
  };
  for (std::size_t i = 0; i < hits.cut; ++i) {
    const ObjectPtr& leaf = hits.leaves[i];
    if (offer(leaf)) return true;
    for (ObjectPtr node = leaf; node->parent();) {
      node = node->parent()->shared_from_this();
      if (offer(node)) return true;
    }
  }
  return false;
}

}  // namespace

TouchDispatcher::TouchDispatcher(Display& display) : display_(display) {}

bool TouchDispatcher::touch(const TouchEvent& event) {
  const int id = event.id;
  if (event.phase == TouchPhase::Began) {
    if (!multitouch_ && !touches_.empty() && !touches_.count(id)) return false;
    touches_[id] = ActiveTouch{Point{event.x, event.y}};
    // A focus left over from an earlier touch with this id never carries over.
    focus_.erase(id);
  } else if (!touches_.count(id)) {
    // Its beginning was not delivered (another finger was down with multitouch off).
    return false;
  }

  ActiveTouch& state = touches_[id];
  if (std::abs(event.x - state.start.x) > kTapSlop || std::abs(event.y - state.start.y) > kTapSlop)
    state.strayed = true;
  const bool isTap = event.phase == TouchPhase::Ended && !state.strayed;

  bool taken = deliverTouch(event);
  if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) {
    touches_.erase(id);
    focus_.erase(id);
  }
  if (isTap) taken = deliverTap(TapEvent{event.x, event.y, event.time, nullptr, id}) || taken;
  return taken;
}

bool TouchDispatcher::deliverTouch(TouchEvent event) {
  if (auto it = focus_.find(event.id); it != focus_.end()) {
    ObjectPtr holder = it->second.lock();
    if (holder && !holder->isRemoved()) {
      auto listener = holder->touchListener();
      event.target = holder.get();
      if (listener) listener(event);
      return true;
    }
    focus_.erase(it);
  }

  const auto asked = interceptors_;
  for (const auto& entry : asked)
    if (isRegistered(entry.interceptor) && entry.interceptor->interceptTouch(event)) return true;

  const Group* modal = activeModal();
  HitResult hits = HitTest::at(display_.stage(), Point{event.x, event.y}, modal);
  bool taken =
      dispatchToTree(hits, event, [](const DisplayObject& o) { return o.touchListener(); });
  return taken || hits.modalFound;
}

bool TouchDispatcher::deliverTap(const TapEvent& event) {
  const auto asked = interceptors_;
  for (const auto& entry : asked)
    if (isRegistered(entry.interceptor) && entry.interceptor->interceptTap(event)) return true;

  const Group* modal = activeModal();
  HitResult hits = HitTest::at(display_.stage(), Point{event.x, event.y}, modal);
  bool taken = dispatchToTree(hits, event, [](const DisplayObject& o) { return o.tapListener(); });
  return taken || hits.modalFound;
}

void TouchDispatcher::setFocus(DisplayObject* object, int touchId) {
  if (!object || object->isRemoved()) {
    focus_.erase(touchId);
    return;
  }
  focus_[touchId] = object->weak_from_this();
}

DisplayObject* TouchDispatcher::focus(int touchId) const {
  auto it = focus_.find(touchId);
  if (it == focus_.end()) return nullptr;
  ObjectPtr holder = it->second.lock();
  return holder && !holder->isRemoved() ? holder.get() : nullptr;
}

void TouchDispatcher::addInterceptor(TouchInterceptor* interceptor, int layer) {
  if (!interceptor || isRegistered(interceptor)) return;
  auto at = std::find_if(interceptors_.begin(), interceptors_.end(),
                         [&](const Interceptor& e) { return e.layer <= layer; });
  interceptors_.insert(at, Interceptor{interceptor, layer});
}

void TouchDispatcher::removeInterceptor(TouchInterceptor* interceptor) {
  std::erase_if(interceptors_, [&](const Interceptor& e) { return e.interceptor == interceptor; });
}

bool TouchDispatcher::isRegistered(const TouchInterceptor* interceptor) const {
  return std::any_of(interceptors_.begin(), interceptors_.end(),
                     [&](const Interceptor& e) { return e.interceptor == interceptor; });
}

void TouchDispatcher::addModal(const GroupPtr& group) {
  if (!group) return;
  removeModal(group.get());
  modals_.push_back(group);
}

void TouchDispatcher::removeModal(const Group* group) {
  std::erase_if(modals_, [&](const std::weak_ptr<Group>& m) {
    auto g = m.lock();
    return !g || g.get() == group;
  });
}

const Group* TouchDispatcher::activeModal() {
  std::erase_if(modals_, [](const std::weak_ptr<Group>& m) {
    auto g = m.lock();
    return !g || g->isRemoved();
  });
  // The group stays alive: a removed one would have been dropped above, and nothing runs
  // between here and the search that uses it.
  return modals_.empty() ? nullptr : modals_.back().lock().get();
}

}  // namespace engine
