#pragma once

#include <memory>

#include "app/App.h"
#include "app/Settings.h"
#include "engine/Engine.h"

namespace mivara {

// The top of the app, and the only place that knows every screen: makes the App and registers
// every screen and overlay with the scene manager by id. The caller then starts it.
std::unique_ptr<App> composeApp(engine::Engine& engine, Settings settings);

}  // namespace mivara
