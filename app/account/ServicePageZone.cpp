#include "app/account/ServicePageZone.h"

#include "app/App.h"
#include "app/calls/Requests.h"
#include "engine/platform/Browser.h"

namespace mivara {

std::shared_ptr<engine::RectObject> addServicePageZone(App& app, engine::Group& page, double x,
                                                       double y, double width, double height,
                                                       const std::string& name,
                                                       std::string_view servicePage) {
  auto zone = app.engine().display().newRect(page, x, y, width, height);
  // Invisible, yet it takes the tap.
  zone->setAlpha(0);
  zone->setHitTestable(true);
  zone->setName(name);
  zone->setTapListener(
      [&app, address = app.requests().address(servicePage)](const engine::TapEvent&) {
        if (engine::Browser* browser = app.engine().browser()) browser->openURL(address);
        return true;
      });
  return zone;
}

}  // namespace mivara
