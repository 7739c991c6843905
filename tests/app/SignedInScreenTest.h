#pragma once

// A screen of the app opened from the side menu's road (menuLoadScene) by a signed-in user,
// booted headless against the stand-in service on the device the test names.

#include <gtest/gtest.h>

#include <string>

#include "app/App.h"
#include "app/account/Session.h"
#include "app/calls/Requests.h"
#include "app/frame/FieldFollower.h"
#include "app/navigation/Navigation.h"
#include "support/AppHarness.h"
#include "support/SignedInStart.h"

namespace mivaratest {

class SignedInScreen {
 public:
  static constexpr const char* kEmail = "anna@example.nl";

  explicit SignedInScreen(engine::DeviceProfile device = DeviceProfiles::desktop())
      : harness(HarnessOptions{.device = device}) {}

  // Signs in and opens the screen; false with the reason when something was in the way.
  testing::AssertionResult open(const std::string& id) {
    const std::string digest = mivara::Requests::passwordDigest("geheim12");
    user = service().seed().createUser({"anna", kEmail, digest, true, "", "", ""});
    if (auto signedIn = launchSignedIn(harness, kEmail, digest); !signedIn) return signedIn;
    // The fields follow the page from their follower's start on.
    return openFromMenu(harness, id, mivara::FollowerParams{}.startDelayMs);
  }

  mivara::App& app() { return harness.app(); }
  Person& person() { return harness.person(); }
  const ScreenView& screen() { return harness.screen(); }
  standin::Service& service() { return harness.service(); }
  void wait(double ms) { person().wait(ms); }
  double topY() { return app().geometry().topY; }

  // Chooses a tab as a finger does and lets its page be built.
  testing::AssertionResult chooseTab(const char* id) {
    auto tapped = person().tapName(id);
    wait(200);
    return tapped;
  }
  // The alert as "title / message / buttons", "" when none shows.
  std::string alertText() {
    const auto alert = screen().alert();
    if (!alert) return "";
    std::string text = alert->title + " / " + alert->message;
    for (const auto& b : alert->buttons) text += " / " + b;
    return text;
  }

  AppHarness harness;
  standin::SeededUser user;
};

}  // namespace mivaratest
