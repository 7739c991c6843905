#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/AppHarness.h"

namespace mivaratest {

// Bringing an app to a signed-in screen, as a person would, in steps that each wait for what
// they lead to: a scene shown with its slide over, the network idle. None counts delays by
// hand, so a loaded machine, on which answers come late in real time, changes nothing.

// Moves the virtual clock on a frame at a time until the scene is the current one and no
// change between scenes runs; at most `maxMs` of virtual time.
testing::AssertionResult waitForScene(AppHarness& harness, const std::string& id,
                                      double maxMs = 10000);

// Boots the app with no account stored and waits for the sign-in screen the start-up shows.
testing::AssertionResult launchToSignIn(AppHarness& harness);

// Boots the app and signs the account in through the service's check, as the sign-in screen
// does; returns once the screen the session opens after it (`pageToGo`) stands.
testing::AssertionResult launchSignedIn(AppHarness& harness, const std::string& email,
                                        const std::string& passwordDigest);

// Opens the screen as the side menu does (menuLoadScene), waits for the scene, then `settleMs`
// of the screen's own start (its fields' follower, say), then for the network, and only then
// empties the service's request log: a call of what came before can never land in it later.
testing::AssertionResult openFromMenu(AppHarness& harness, const std::string& id,
                                      double settleMs = 0);

// Waits until the network is idle, then empties the service's request log, so that what a test
// reads next is only what it causes itself.
testing::AssertionResult clearRequestLog(AppHarness& harness);

}  // namespace mivaratest
