#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backends/headless/CommandDriver.h"
#include "engine/backends/headless/HeadlessHost.h"
#include "engine/core/Clock.h"
#include "support/TempDirectories.h"

namespace enginetest {

// A whole engine on the virtual clock, driven through the headless host: 640x1140 pixels
// showing the 320x570 content area at two pixels a unit, so the visible area is exactly
// (0, 0)-(320, 570).
struct UiFixture : ::testing::Test {
  UiFixture();
  ~UiFixture() override;

  engine::NativeFields& fields() { return engine->fields(); }
  engine::Alerts& alerts() { return engine->alerts(); }
  engine::Display& display() { return engine->display(); }
  engine::Group& stage() { return engine->display().stage(); }

  // Writes a solid PNG (both the plain and the "@2" file) into the resource directory.
  void writePng(const std::string& name, int w, int h, std::uint32_t argb = 0xff336699);
  // Renders the frame and returns its pixels (premultiplied ARGB, device pixels).
  std::vector<std::uint32_t> frame();
  // The pixel at a content point of the last frame().
  std::uint32_t pixelAt(const std::vector<std::uint32_t>& pixels, double x, double y) const;

  TempDirectories temp;
  engine::VirtualClock clock;
  std::unique_ptr<engine::Engine> engine;
  std::unique_ptr<engine::HeadlessHost> host;
};

// The command driver over a bare engine (no app) of the same size, with the ui commands.
struct UiCommandsFixture : ::testing::Test {
  UiCommandsFixture();

  engine::Engine& engine() { return *driver.session().engine; }
  nlohmann::json run(const std::string& line) { return driver.execute(line); }

  TempDirectories temp;
  engine::CommandDriver driver;
};

}  // namespace enginetest
