#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/ClockStepper.h"
#include "engine/core/Loop.h"
#include "engine/display/Display.h"
#include "engine/render/FontSystem.h"
#include "support/TempDirectories.h"

namespace enginetest {

// A scene graph on the virtual clock, with its own resource, documents and temporary
// directories under a fresh temporary folder.
struct DisplayFixture : ::testing::Test {
  // Writes a solid PNG of the given pixel size into a directory.
  void writePng(engine::Dir dir, const std::string& name, int w, int h);
  // Runs the loop on the virtual clock for the given time.
  void runFrames(double ms) { stepper.advance(ms); }

  TempDirectories temp;
  engine::Directories& dirs = temp.dirs;
  engine::FontSystem fonts{MIVARA_FONT_DIR};
  engine::Display display{dirs, fonts};
  engine::VirtualClock clock;
  engine::Loop loop{clock, 60};
  engine::ClockStepper stepper{clock, loop};
};

}  // namespace enginetest
