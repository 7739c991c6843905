#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DeviceProfile.h"
#include "service/Service.h"
#include "support/DeviceProfiles.h"
#include "support/LaunchedApp.h"
#include "support/ScratchDirectories.h"

namespace mivaratest {

struct HarnessOptions {
  engine::DeviceProfile device = DeviceProfiles::desktop();
  // A service the test runs itself; without one the harness starts its own, in memory.
  standin::Service* service = nullptr;
  // The base address the app is given; "" for the service's own.
  std::string hostname;
  // The Facebook application id the app is built with; the build's own when not given.
  std::optional<std::string> facebookAppId;
};

// Boots the real app headless, as the launcher does, against a stand-in service on loopback,
// with documents and temporary directories of its own that go away with the harness.
//
//   AppHarness h;                       // service up, nothing launched yet
//   h.service().seed().createUser(...); // optional: data the app will find
//   h.launch();                         // start-up runs, then the start event
//   ASSERT_TRUE(h.person().waitForNetwork());
//   EXPECT_EQ(h.screen().scene(), "profiel");
class AppHarness {
 public:
  explicit AppHarness(HarnessOptions options = {});
  ~AppHarness();
  AppHarness(const AppHarness&) = delete;
  AppHarness& operator=(const AppHarness&) = delete;

  // The options of the service a harness starts for itself; for tests that start their own.
  static standin::ServiceOptions testServiceOptions();

  // Boots the app and runs the loop once. Called again, it ends the running app first and
  // boots a new one over the same documents with an empty temporary directory: a restart.
  void launch();
  bool isLaunched() const { return launched_ != nullptr; }

  standin::Service& service() { return *service_; }
  // The web service's base address the app was given, ending with "/".
  std::string baseUrl() const { return service_->baseUrl(); }
  const engine::DeviceProfile& device() const { return options_.device; }
  const std::filesystem::path& documentsDir() const { return dirs_.documents(); }
  const std::filesystem::path& temporaryDir() const { return dirs_.temporary(); }

  // The running app and what it runs on; only after launch().
  mivara::App& app() { return *running().app; }
  engine::Engine& engine() { return *running().engine; }
  engine::HeadlessHost& host() { return *running().host; }
  engine::VirtualClock& clock() { return *running().clock; }
  // The phone's services as the app uses them: what it opened, played, mailed and posted.
  engine::HeadlessPhotos& photos() { return running().services->photos; }
  engine::HeadlessBrowser& browser() { return running().services->browser; }
  engine::HeadlessAudio& audio() { return running().services->audio; }
  engine::HeadlessMail& mail() { return running().services->mail; }
  engine::HeadlessFacebook& facebook() { return running().services->facebook; }
  Person& person() { return *running().person; }
  const ScreenView& screen() { return *running().screen; }

  // The app's own store ("data2.db"), as the app holds it open.
  engine::Database& store() { return app().db(); }
  // The rows of a query on the app's store, each column as text; values only as parameters.
  std::vector<std::vector<std::string>> storeRows(
      std::string_view sql, std::initializer_list<std::string_view> values = {});

 private:
  LaunchedApp& running();

  HarnessOptions options_;
  ScratchDirectories dirs_;
  std::unique_ptr<standin::Service> ownService_;
  standin::Service* service_ = nullptr;
  std::unique_ptr<LaunchedApp> launched_;
};

}  // namespace mivaratest
