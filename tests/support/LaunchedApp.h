#pragma once

#include <memory>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/backends/headless/HeadlessServices.h"
#include "engine/core/Clock.h"
#include "support/Person.h"
#include "support/ScreenView.h"

namespace mivaratest {

// One run of the app, headless, with the phone services the launcher gives it. Members go
// bottom up: the person and the view first, then the app, then the services it was given and
// what it runs on, the clock last, so nothing outlives what it points at.
struct LaunchedApp {
  std::unique_ptr<engine::VirtualClock> clock;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::HeadlessHost> host;
  std::unique_ptr<engine::HeadlessServices> services;
  std::unique_ptr<mivara::App> app;
  std::unique_ptr<ScreenView> screen;
  std::unique_ptr<Person> person;
};

}  // namespace mivaratest
