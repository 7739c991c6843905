// The real app booted headless against the stand-in service, as a person finds it.
#include <gtest/gtest.h>

#include "support/AppHarness.h"

namespace mivaratest {
namespace {

// A fresh install has no account: start-up sends nothing and the login gate leads to the
// sign-in screen "profiel".
TEST(EndToEndTest, AFreshInstallSendsNothingAndOpensTheSignInScreen) {
  for (const auto& device :
       {DeviceProfiles::desktop(), DeviceProfiles::iPhone(), DeviceProfiles::tallAndroid(),
        DeviceProfiles::tallIPhone(), DeviceProfiles::tallPixel(), DeviceProfiles::iPad()}) {
    SCOPED_TRACE(device.model);
    AppHarness harness({device});
    harness.launch();
    ASSERT_TRUE(harness.person().waitForNetwork());
    harness.person().wait(2000);  // any opening transition is over
    const ScreenView& screen = harness.screen();

    EXPECT_EQ(harness.service().requests().size(), 0u);
    EXPECT_EQ(harness.app().profiel().profiel_Aangemeld, 0);
    EXPECT_FALSE(screen.alert()) << screen.describe();
    EXPECT_FALSE(screen.indicatorShown());
    EXPECT_EQ(screen.overlay(), "");
    EXPECT_EQ(screen.scene(), "profiel");
    EXPECT_FALSE(screen.texts().empty()) << screen.describe();

    // The backdrop fills the visible area, the bars of a letterboxed screen included.
    const auto backdrop = screen.findName("backdrop");
    ASSERT_TRUE(backdrop) << screen.describe();
    const engine::Bounds area = screen.visibleArea();
    EXPECT_NEAR(backdrop->bounds.xMin, area.xMin, 0.01);
    EXPECT_NEAR(backdrop->bounds.yMin, area.yMin, 0.01);
    EXPECT_NEAR(backdrop->bounds.xMax, area.xMax, 0.01);
    EXPECT_NEAR(backdrop->bounds.yMax, area.yMax, 0.01);

    // The account store is there, and holds no signed-in account.
    EXPECT_TRUE(std::filesystem::exists(harness.documentsDir() / "data2.db"));
    ASSERT_FALSE(harness.storeRows("SELECT name FROM sqlite_master WHERE name = 'users'").empty());
    EXPECT_TRUE(harness.storeRows("SELECT id FROM users WHERE isActive = '1'").empty());
  }
}

}  // namespace
}  // namespace mivaratest
