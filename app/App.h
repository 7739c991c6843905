#pragma once

#include <string>

#include "engine/display/RectObject.h"
#include "engine/platform/Engine.h"

namespace mivara {

// The app-wide state and the start-up module: created once per launch, passed by reference.
class App {
 public:
  App(engine::Engine& engine, std::string hostname);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Runs the start-up steps, then the application's start event.
  void start();

  engine::Engine& engine() { return engine_; }

  // Geometry of the visible area in content units, set once at start-up.
  double topY = 0, leftX = 0, rightX = 0, bottomY = 0;
  double screenWidth = 0, screenHeight = 0, subNavY = 0;
  std::string hostname;

 private:
  void setGeometry();

  engine::Engine& engine_;
  std::shared_ptr<engine::RectObject> backdrop_;
};

}  // namespace mivara
