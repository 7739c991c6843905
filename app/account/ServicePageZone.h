#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Group.h"
#include "engine/display/RectObject.h"

namespace mivara {

class App;

// An invisible zone of a page, lying over a link its picture draws: a tap opens that page of
// the web service in the system browser, without parameters.
std::shared_ptr<engine::RectObject> addServicePageZone(App& app, engine::Group& page, double x,
                                                       double y, double width, double height,
                                                       const std::string& name,
                                                       std::string_view servicePage);

}  // namespace mivara
