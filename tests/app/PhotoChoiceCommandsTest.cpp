// The driver commands through which a person hands the headless app a photo and sees what it
// asked the browser to open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/backends/headless/CommandDriver.h"
#include "engine/backends/headless/HeadlessServices.h"
#include "engine/backends/headless/PhotoCommands.h"
#include "support/ScratchDirectories.h"

namespace mivaratest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A bare engine with the headless phone services, booted as the launcher does.
class PhotoChoiceCommandsTest : public testing::Test {
 protected:
  PhotoChoiceCommandsTest() { engine::addPhotoCommands(driver); }

  std::unique_ptr<engine::HeadlessSession> boot(const engine::DeviceProfile& device) {
    auto s = std::make_unique<engine::HeadlessSession>();
    s->clock = std::make_unique<engine::VirtualClock>();
    engine::EngineSetup setup;
    setup.device = device;
    setup.directories.documents = dirs.documents();
    setup.directories.temporary = dirs.temporary();
    s->engine = std::make_unique<engine::Engine>(*s->clock, setup);
    s->host = std::make_unique<engine::HeadlessHost>(*s->engine, *s->clock);
    s->app = std::make_shared<engine::HeadlessServices>(*s->engine);
    return s;
  }
  engine::Engine& engine() { return *driver.session().engine; }
  json run(const std::string& line) { return driver.execute(line); }
  // Asks for a picture as a screen does; the answer lands in `answer`.
  void pick(engine::PhotoSource source) {
    answer.reset();
    engine().photos()->pick(source, "profielfoto_1.jpg",
                            [this](bool written) { answer = written; });
  }

  ScratchDirectories dirs;
  engine::CommandDriver driver{[this](const engine::DeviceProfile& d) { return boot(d); },
                               engine::DeviceProfile{"Desktop", 640, 1140}};
  std::optional<bool> answer;
};

TEST_F(PhotoChoiceCommandsTest, PickDeliversAFileOrNothingAndPickerTellsWhatWaits) {
  EXPECT_EQ(run("picker"), (json{{"waiting", false}}));
  EXPECT_TRUE(run("pick none").contains("error"));

  pick(engine::PhotoSource::Camera);
  EXPECT_EQ(run("picker"),
            (json{{"waiting", true}, {"source", "camera"}, {"name", "profielfoto_1.jpg"}}));
  EXPECT_EQ(run("pick none"), (json{{"ok", true}}));
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(fs::exists(dirs.temporary() / "profielfoto_1.jpg"));

  // A path with a blank in it is the rest of the line.
  const fs::path photo = dirs.documents().parent_path() / "mijn foto.jpg";
  { std::ofstream(photo) << "jpeg bytes"; }
  pick(engine::PhotoSource::Library);
  EXPECT_EQ(run("picker")["source"], "library");
  EXPECT_EQ(run("pick " + photo.string() + " "), (json{{"ok", true}}));
  EXPECT_EQ(answer, true);
  EXPECT_TRUE(fs::exists(dirs.temporary() / "profielfoto_1.jpg"));

  // A file that cannot be copied ends the pick without a picture, and says so.
  pick(engine::PhotoSource::Library);
  EXPECT_TRUE(run("pick /no/such/file.jpg").contains("error"));
  EXPECT_EQ(answer, false);
  EXPECT_EQ(run("picker"), (json{{"waiting", false}}));
}

TEST_F(PhotoChoiceCommandsTest, OpenedListsWhatTheBrowserWasAskedToOpen) {
  EXPECT_EQ(run("opened"), json::array());
  engine().browser()->openURL("https://service.mivara.example/wachtwoordvergeten.php");
  EXPECT_EQ(run("opened"), json::array({"https://service.mivara.example/wachtwoordvergeten.php"}));
}

}  // namespace
}  // namespace mivaratest
