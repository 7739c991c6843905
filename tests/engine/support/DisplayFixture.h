#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/display/Display.h"
#include "engine/render/FontSystem.h"

namespace enginetest {

// A scene graph on the virtual clock, with its own resource, documents and temporary
// directories under a fresh temporary folder.
struct DisplayFixture : ::testing::Test {
  DisplayFixture();
  ~DisplayFixture() override;

  // Writes a solid PNG of the given pixel size into a directory.
  void writePng(engine::Dir dir, const std::string& name, int w, int h);
  // Runs frames on the virtual clock for the given time.
  void runFrames(double ms);

  std::filesystem::path root;
  engine::Directories dirs;
  engine::FontSystem fonts{MIVARA_FONT_DIR};
  engine::Display display{dirs, fonts};
  engine::VirtualClock clock;
  engine::Loop loop{clock, 60};
};

}  // namespace enginetest
