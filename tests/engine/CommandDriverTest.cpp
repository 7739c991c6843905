/*
 * Sends text commands to the driver and checks the JSON answers and their effect on a small
 * engine. The driver gets its engine through a boot callback, which makes a session with one
 * rectangle that counts taps and notes the device it was called for. Commands go in one at a time
 * through execute(), or as a stream of lines through run().
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/backends/headless/CommandDriver.h"
#include "support/TempDirectories.h"

namespace {

using engine::CommandDriver;
using nlohmann::json;

// A bare engine with one named rectangle and a tap counter, booted like the launcher does.
struct CommandDriverTest : ::testing::Test {
  enginetest::TempDirectories temp;
  int taps = 0;
  std::vector<engine::DeviceProfile> booted;

  std::unique_ptr<engine::HeadlessSession> boot(const engine::DeviceProfile& device) {
    booted.push_back(device);
    auto s = std::make_unique<engine::HeadlessSession>();
    // The clock comes first because the engine and the host are both built on it, and the host
    // also needs the engine. The session owns all three.
    s->clock = std::make_unique<engine::VirtualClock>();
    engine::EngineSetup setup;
    setup.device = device;
    setup.directories = temp.dirs;
    setup.fontDir = MIVARA_FONT_DIR;
    s->engine = std::make_unique<engine::Engine>(*s->clock, setup);
    s->host = std::make_unique<engine::HeadlessHost>(*s->engine, *s->clock);
    auto& display = s->engine->display();
    auto button = display.newRect(display.stage(), 10, 20, 100, 50);
    button->setName("knop");
    // The comma expression counts the tap and then returns true.
    button->setTapListener([this](const engine::TapEvent&) { return ++taps, true; });
    return s;
  }
  // Declared last, so that the directories, the counter and the list exist before the driver can
  // call boot().
  CommandDriver driver{[this](const engine::DeviceProfile& d) { return boot(d); },
                       engine::DeviceProfile{}};
};

TEST_F(CommandDriverTest, TreeListsTheDisplayBottomFirstInContentUnits) {
  json tree = driver.execute("tree");
  ASSERT_TRUE(tree["objects"].is_array());
  EXPECT_EQ(tree["scene"], "");
  EXPECT_EQ(tree["overlay"], "");
  // The list runs from bottom to top, so the rectangle added last is at the back.
  const json& knop = tree["objects"].back();
  EXPECT_EQ(knop["name"], "knop");
  EXPECT_EQ(knop["kind"], "rect");
  EXPECT_EQ(knop["x"], 10);
  EXPECT_EQ(knop["w"], 100);
  EXPECT_EQ(knop["visible"], true);
}

TEST_F(CommandDriverTest, TapsAndDragsReachTheSceneGraph) {
  EXPECT_EQ(driver.execute("tap 50 40"), (json{{"ok", true}}));
  EXPECT_EQ(taps, 1);
  driver.execute("tap 200 400");  // beside it
  EXPECT_EQ(taps, 1);
  // The rectangle covers x 10 to 110 and y 20 to 70. This drag moves 4 units and still taps; the
  // one below moves 70 and does not, although it begins and ends on the rectangle.
  driver.execute("drag 50 40 50 44 100");  // a short drag still counts as a tap
  EXPECT_EQ(taps, 2);
  driver.execute("drag 20 30 90 30 100");
  EXPECT_EQ(taps, 2);
}

TEST_F(CommandDriverTest, WrongCommandsAreAnsweredNotObeyed) {
  const char* lines[] = {
      "fly", "tap 1", "tap x 2", "wait -5", "touch pressed 1 2 0", "device iPhone 0 960", "shot"};
  // Unknown names, missing or non-numeric arguments and values out of range all come back as an
  // "error" entry, not as an exception.
  for (const char* line : lines) EXPECT_TRUE(driver.execute(line).contains("error")) << line;
}

TEST_F(CommandDriverTest, DeviceStartsAFreshSessionAndRunReadsUntilExit) {
  driver.execute("device iPhone 640 960");
  // Two boots: one for the starting profile and one for the device command.
  ASSERT_EQ(booted.size(), 2u);
  EXPECT_EQ(booted.back().model, "iPhone");
  EXPECT_EQ(booted.back().pixelHeight, 960);

  // Of the three lines up to and including exit, one of them blank, two get an answer; the tap is
  // left unread.
  std::istringstream in("wait 100\n\nexit\ntap 1 1\n");
  std::ostringstream out;
  driver.run(in, out);
  EXPECT_TRUE(driver.exited());
  EXPECT_EQ(out.str(), "{\"ok\":true}\n{\"ok\":true}\n");  // nothing after exit
}

}  // namespace
