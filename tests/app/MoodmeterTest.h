#pragma once

// The mood meter, booted headless against the stand-in service with a signed-in user and
// opened from the side menu's road (menuLoadScene), on the default phone and on a tall one.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/account/Session.h"
#include "app/calls/Requests.h"
#include "app/navigation/Navigation.h"
#include "exercises/mood/MoodmeterScreen.h"
#include "support/AppHarness.h"
#include "support/SignedInStart.h"

namespace mivaratest {

inline std::string moodmeterDeviceName(const testing::TestParamInfo<engine::DeviceProfile>& info) {
  return info.param.model + std::to_string(info.param.pixelWidth) + "x" +
         std::to_string(info.param.pixelHeight);
}

class MoodmeterTest : public testing::TestWithParam<engine::DeviceProfile> {
 protected:
  static constexpr const char* kScript = "moodmeter.php";
  static constexpr double kFrameMs = 1000.0 / 30;

  void SetUp() override {
    ASSERT_TRUE(launchToSignIn(harness));
    user = signInNewMember("mira");
    ASSERT_TRUE(openFromMenu(harness, mivara::MoodmeterScreen::kId));
  }

  // A new member with a session of the service, signed in as a session check leaves it.
  standin::SeededUser signInNewMember(const std::string& name) {
    const standin::SeededUser member = service().seed().createUser(
        {name, name + "@example.nl", mivara::Requests::passwordDigest("geheim12"), true, "", "",
         ""});
    mivara::SignedInAccount account;
    account.sessionid = service().seed().openSession(member.id);
    account.row.username = name;
    account.row.uniqueuserid = member.uniqueuserid;
    account.row.email = name + "@example.nl";
    app().session().storeSignedInAccount(account);
    return member;
  }

  mivara::App& app() { return harness.app(); }
  Person& person() { return harness.person(); }
  const ScreenView& screen() { return harness.screen(); }
  standin::Service& service() { return harness.service(); }
  void wait(double ms) { person().wait(ms); }
  // An animation takes its first step on the frame after it starts.
  void waitForAnimation(double ms) { wait(ms + kFrameMs); }
  double topY() { return app().geometry().topY; }

  mivara::MoodmeterScreen& meter() {
    auto* shown = dynamic_cast<mivara::MoodmeterScreen*>(
        harness.engine().scenes().builtScene(mivara::MoodmeterScreen::kId));
    if (!shown) throw std::logic_error("the mood meter is not built: " + screen().describe());
    return *shown;
  }

  // Chooses a tab as a finger does and lets the page be built.
  void chooseTab(const char* id) {
    ASSERT_TRUE(person().tapName(id)) << screen().describe();
    wait(200);
  }
  // A fresh build of a tab's page, through another tab when it is the one shown.
  void openTab(int tab, const char* id) {
    if (meter().currentTab() == tab) chooseTab(tab == 1 ? "infoentips" : "introductie");
    chooseTab(id);
  }

  std::string alertText() { return screen().alertLine(); }
  std::vector<standin::LoggedRequest> calls(const char* action) {
    return service().requests().to(kScript, action);
  }

  AppHarness harness{HarnessOptions{GetParam()}};
  standin::SeededUser user;
};

}  // namespace mivaratest
