/*
 * Lays a nearly transparent rectangle over part of a page and runs the given callback when it is
 * tapped.
 */
#include "info/LinkZone.h"

#include "app/App.h"

namespace mivara {

std::shared_ptr<engine::RectObject> LinkZone::add(App& app, engine::Group& page, const Place& place,
                                                  std::function<void()> onTap) {
  auto zone = app.engine().display().newRect(page, place.x, place.y, place.width, place.height);
  zone->setFill({50, 50, 50, 0.01});
  zone->setName(place.name);
  // The listener owns the callback, so whatever that callback captures must outlive the zone.
  zone->setTapListener([onTap = std::move(onTap)](const engine::TapEvent&) {
    onTap();
    return true;
  });
  return zone;
}

}  // namespace mivara
