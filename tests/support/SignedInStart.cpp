/*
 * Drives a harness from boot to a chosen screen by chaining waits, each step returning the first
 * failure with what the screen showed. Network waits run in real time and scene waits in virtual
 * time, so they alternate: answers must arrive before the frames that act on them can run.
 */
#include "support/SignedInStart.h"

#include "app/App.h"
#include "app/account/Session.h"
#include "app/navigation/Navigation.h"
#include "app/state/ScreenIds.h"

namespace mivaratest {

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

AssertionResult waitForScene(AppHarness& harness, const std::string& id, double maxMs) {
  engine::SceneManager& scenes = harness.engine().scenes();
  const double step = harness.engine().loop().framePeriod();
  for (double waited = 0;; waited += step) {
    // The scene may already be current while its slide still runs, so both conditions are needed.
    if (scenes.currentScene() == id && !scenes.isChanging()) return AssertionSuccess();
    // Checked after the scene, so the last frame still counts. With frames of 30 ms and a limit of
    // 100, the final look is at 120.
    if (waited > maxMs)
      return AssertionFailure() << "not on " << id << " after " << maxMs
                                << " ms: " << harness.screen().describe();
    harness.person().wait(step);
  }
}

AssertionResult launchToSignIn(AppHarness& harness) {
  harness.launch();
  if (auto idle = harness.person().waitForNetwork(); !idle) return idle;
  return waitForScene(harness, mivara::screens::kProfiel);
}

AssertionResult launchSignedIn(AppHarness& harness, const std::string& email,
                               const std::string& passwordDigest) {
  if (auto shown = launchToSignIn(harness); !shown) return shown;
  harness.app().session().checkUserLogin(email, passwordDigest);
  if (auto idle = harness.person().waitForNetwork(); !idle) return idle;
  // Tells a refused sign-in apart from a screen that never opened.
  if (!harness.app().profiel().signedIn())
    return AssertionFailure() << "not signed in: " << harness.screen().describe();
  return waitForScene(harness, harness.app().nav().pageToGo);
}

AssertionResult openFromMenu(AppHarness& harness, const std::string& id, double settleMs) {
  harness.app().navigation().menuLoadScene(id);
  if (auto shown = waitForScene(harness, id); !shown) return shown;
  // Comes before the log is emptied, so calls the screen makes while starting are cleared too.
  harness.person().wait(settleMs);
  return clearRequestLog(harness);
}

AssertionResult clearRequestLog(AppHarness& harness) {
  if (auto idle = harness.person().waitForNetwork(); !idle) return idle;
  // What the last answers started (a handler's next step) runs before the log is emptied.
  harness.person().wait(0);
  harness.service().requests().clear();
  return AssertionSuccess();
}

}  // namespace mivaratest
