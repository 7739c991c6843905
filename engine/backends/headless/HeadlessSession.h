#pragma once

#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/core/Clock.h"
#include "engine/platform/DeviceProfile.h"

namespace engine {

// One booted app in headless mode. Members are destroyed bottom up: the app first, the clock
// last, so nothing outlives what it points at.
struct HeadlessSession {
  std::unique_ptr<VirtualClock> clock;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<HeadlessHost> host;
  std::shared_ptr<void> app;
};

using HeadlessSessionFactory =
    std::function<std::unique_ptr<HeadlessSession>(const DeviceProfile&)>;

}  // namespace engine
