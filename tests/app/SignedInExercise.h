#pragma once

// An exercise screen booted headless against the stand-in service with a signed-in user and
// opened as the side menu opens it (menuLoadScene), for the self-test's and the photo
// exercise's tests.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/App.h"
#include "app/account/Session.h"
#include "app/calls/Requests.h"
#include "app/navigation/Navigation.h"
#include "support/AppHarness.h"
#include "support/SignedInStart.h"

namespace mivaratest {

// The name of a test run on a device: its model and pixel height.
inline std::string deviceName(const testing::TestParamInfo<engine::DeviceProfile>& info) {
  return info.param.model + std::to_string(info.param.pixelHeight);
}

template <class Screen>
class SignedInExercise {
 public:
  static constexpr const char* kEmail = "marieke@example.nl";

  explicit SignedInExercise(engine::DeviceProfile device = DeviceProfiles::desktop())
      : harness({device}) {}

  // Boots, signs in and opens the screen; the service's log then starts empty.
  testing::AssertionResult open() {
    const std::string digest = mivara::Requests::passwordDigest("geheim12");
    user = service().seed().createUser({"marieke", kEmail, digest, true, "", "", ""});
    if (auto signedIn = launchSignedIn(harness, kEmail, digest); !signedIn) return signedIn;
    return openFromMenu(harness, Screen::kId);
  }

  mivara::App& app() { return harness.app(); }
  Person& person() { return harness.person(); }
  const ScreenView& screen() { return harness.screen(); }
  standin::Service& service() { return harness.service(); }
  void wait(double ms) { person().wait(ms); }

  Screen& shown() {
    auto* built = dynamic_cast<Screen*>(harness.engine().scenes().builtScene(Screen::kId));
    if (!built) throw std::logic_error(std::string(Screen::kId) + " is not built");
    return *built;
  }
  // Chooses a tab as a finger does and lets its page be built.
  testing::AssertionResult chooseTab(const std::string& id) {
    if (auto tapped = person().tapName(id); !tapped) return tapped;
    wait(200);
    return testing::AssertionSuccess();
  }
  std::string alertText() { return screen().alertLine(); }
  // Runs act with the next answer to script's "add" spoiled: by the service's fault, or, with
  // none, by a session pair the service does not know, which it refuses. Both are undone after.
  void withSpoiledSave(const std::string& script, std::optional<standin::FaultKind> fault,
                       const std::function<void()>& act) {
    mivara::Session& session = app().session();
    const mivara::SessionState signedIn = app().profiel();
    if (fault) {
      service().faults().add(script, "add", {*fault});
    } else {
      session.takeSessionPair("verlopen", signedIn.profiel_UniqueUserId);
    }
    act();
    session.takeSessionPair(signedIn.profiel_SessieId, signedIn.profiel_UniqueUserId);
    service().faults().clear();
  }
  std::string textOf(const std::string& name) {
    const auto shownObject = screen().findName(name);
    return shownObject ? shownObject->text : std::string();
  }

  AppHarness harness;
  standin::SeededUser user;
};

}  // namespace mivaratest
