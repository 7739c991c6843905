// Navigation: the login gate, the lit row, the 350 ms delay and the 500 ms slide, and the side
// menu's slide with the layer of screens and the registered fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/account/Session.h"
#include "app/navigation/Navigation.h"
#include "app/navigation/SideMenu.h"
#include "tests/app/FrameTestScreen.h"

namespace mivaratest {
namespace {

class NavigationTest : public FrameFixture {
 protected:
  using FrameFixture::FrameFixture;
  mivara::Navigation& navigation() { return app().navigation(); }
  double twinAlpha(const std::string& row) { return app().menu().twin(row)->alpha(); }
  double layerX() { return scenes().layer()->x(); }
  void signIn() { app().session().storeSignedInAccount({}); }
  // A field that a screen registered, at x on the page.
  engine::FieldPtr registeredField(double x) {
    auto f = harness.engine().fields().newField(x, 300, 100, 30);
    app().activeTextBoxes().add(f);
    return f;
  }
};

TEST_F(NavigationTest, SignedOutEveryDestinationLeadsToProfielAndLightsItsRow) {
  for (const char* id : {"moodwall", "zelftest", "overmivara", "profiel_ingelogd", "profiel"}) {
    SCOPED_TRACE(id);
    open("handigelinks");
    navigation().menuLoadScene(id);
    EXPECT_EQ(twinAlpha("menuButton4"), 1);
    for (const char* other : {"menuButton1", "menuButton5", "menuButton18", "menuButton19"})
      EXPECT_EQ(twinAlpha(other), 0) << other;
    wait(850);
    EXPECT_EQ(harness.screen().scene(), "profiel");
  }
}

TEST_F(NavigationTest, OpensTheDestination350msAfterTheTapWithA500msSlide) {
  signIn();
  open("moodwall");
  ASSERT_TRUE(harness.person().tapName("button_menu"));
  wait(200);
  ASSERT_TRUE(harness.person().tapText("Vrienden"));
  EXPECT_EQ(twinAlpha("menuButton3"), 1);
  wait(200);
  frame();
  EXPECT_EQ(app().menuGroup()->x(), app().geometry().leftX - 280);  // slid out first
  EXPECT_EQ(layerX(), 0);
  wait(149 - harness.engine().loop().framePeriod());
  EXPECT_EQ(harness.screen().scene(), "moodwall");
  wait(1);
  EXPECT_EQ(harness.screen().scene(), "vrienden");
  EXPECT_LT(scenes().builtScene("vrienden")->view().x(), 0);  // coming in from the left
  wait(499);
  EXPECT_TRUE(scenes().builtScene("moodwall"));
  wait(1);
  EXPECT_FALSE(scenes().builtScene("moodwall"));
  EXPECT_EQ(scenes().builtScene("vrienden")->view().x(), 0);
}

TEST_F(NavigationTest, TheRowOfTheScreenShownClosesTheMenuAndOpensNothing) {
  signIn();
  open("moodwall");
  engine::Scene* shown = scenes().builtScene("moodwall");
  ASSERT_TRUE(shown);
  navigation().showMenu();
  wait(200);
  navigation().menuLoadScene("moodwall");
  EXPECT_FALSE(navigation().menuFlag());
  wait(1000);
  EXPECT_EQ(harness.screen().scene(), "moodwall");
  EXPECT_EQ(scenes().builtScene("moodwall"), shown);
  EXPECT_EQ(layerX(), 0);
}

// The first destination's build cancels the app-wide timers, so a second choice within the
// 350 ms opens nothing; the sign-in screen cancels nothing, so there the second one runs.
TEST_F(NavigationTest, ASecondChoiceWithin350msOpensOnlyIfTheFirstCancelsNothing) {
  struct Case {
    const char* first;
    const char* expected;
  };
  for (const Case c : {Case{"overmivara", "overmivara"}, Case{"profiel", "bodyscan"}}) {
    SCOPED_TRACE(c.first);
    signIn();
    open("moodwall");
    navigation().menuLoadScene(c.first);
    wait(100);
    navigation().menuLoadScene("bodyscan");
    wait(1500);
    EXPECT_EQ(harness.screen().scene(), c.expected);
  }
}

TEST_F(NavigationTest, TheMenuButtonClosesAnOpenOrOpeningMenu) {
  for (double after : {100.0, 200.0}) {
    SCOPED_TRACE(after);
    ASSERT_TRUE(harness.person().tapName("button_menu"));
    EXPECT_TRUE(navigation().menuFlag());
    wait(after);
    EXPECT_GT(layerX(), 0);
    ASSERT_TRUE(harness.person().tapName("button_menu"));
    EXPECT_FALSE(navigation().menuFlag());
    wait(200);
    frame();
    EXPECT_EQ(layerX(), 0);
    EXPECT_EQ(app().menuGroup()->x(), app().geometry().leftX - 280);
  }
}

TEST_F(NavigationTest, FieldsSlideWithTheLayerAndFadeWherePast1024) {
  auto near = registeredField(25);
  auto far = registeredField(800);
  navigation().hideMenu();  // closed: nothing moves
  wait(300);
  EXPECT_EQ(near->x(), 25);
  EXPECT_EQ(far->alpha(), 1);

  navigation().showMenu();
  wait(150);
  frame();
  EXPECT_EQ(far->alpha(), 0);
  EXPECT_LT(far->x(), 1080);
  wait(50);
  EXPECT_EQ(near->x(), 305);
  EXPECT_EQ(near->alpha(), 1);
  EXPECT_EQ(far->x(), 1080);
  EXPECT_EQ(layerX(), 280);
  EXPECT_EQ(app().menuGroup()->x(), app().geometry().leftX);

  // Closing brings every field to alpha 1 over 300 ms, also one its screen made transparent.
  near->setAlpha(0.5);
  navigation().hideMenu();
  wait(200);
  frame();
  EXPECT_EQ(near->x(), 25);
  EXPECT_EQ(far->x(), 800);
  EXPECT_LT(far->alpha(), 1);
  wait(100);
  EXPECT_EQ(far->alpha(), 1);
  EXPECT_EQ(near->alpha(), 1);
  EXPECT_EQ(layerX(), 0);
}

// A slide interrupted by a screen's build or by another choice never leaves the layer, the
// column or a field part-way: after everything settles they stand where the menu flag says,
// on every device.
class MenuInterruptionTest : public NavigationTest,
                             public ::testing::WithParamInterface<engine::DeviceProfile> {
 protected:
  MenuInterruptionTest() : NavigationTest(HarnessOptions{GetParam()}) {}
};

TEST_P(MenuInterruptionTest, EverythingEndsWhereTheMenuFlagSays) {
  struct Step {
    const char* tap;  // "menu" for the menu button, else the text of a row
    double waitAfter;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"open, close after 50 ms", {{"menu", 50}, {"menu", 0}}},
      {"open, close after 100 ms", {{"menu", 100}, {"menu", 0}}},
      {"open, close after 150 ms", {{"menu", 150}, {"menu", 0}}},
      {"open, then a row at once", {{"menu", 100}, {"Vrienden", 0}}},
      {"a row, the menu button while it closes, a row",
       {{"menu", 250}, {"Vrienden", 250}, {"menu", 60}, {"moodtest row", 0}}},
  };
  signIn();
  auto near = registeredField(25);
  auto other = registeredField(152);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open("moodwall");
    for (const Step& s : c.steps) {
      if (std::string(s.tap) == "menu") {
        ASSERT_TRUE(harness.person().tapName("button_menu")) << harness.screen().describe();
      } else if (std::string(s.tap) == "moodtest row") {
        // The part of the "Moodtest" row that the opening column shows so far.
        harness.person().tap(15, app().geometry().topY + 176 + 22);
        ASSERT_FALSE(navigation().menuFlag());
      } else {
        ASSERT_TRUE(harness.person().tapText(s.tap)) << harness.screen().describe();
      }
      wait(s.waitAfter);
    }
    wait(2000);
    EXPECT_FALSE(navigation().menuFlag());
    EXPECT_EQ(layerX(), 0);
    EXPECT_EQ(app().menuGroup()->x(), app().geometry().leftX - 280);
    EXPECT_EQ(app().menuGroup()->y(), app().geometry().topY);
    EXPECT_EQ(near->x(), 25);
    EXPECT_EQ(other->x(), 152);
    // The menu still opens and closes.
    ASSERT_TRUE(harness.person().tapName("button_menu"));
    wait(300);
    EXPECT_EQ(layerX(), 280);
    EXPECT_EQ(near->x(), 305);
    ASSERT_TRUE(harness.person().tapName("button_menu"));
    wait(300);
    EXPECT_EQ(layerX(), 0);
    EXPECT_EQ(near->x(), 25);
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuInterruptionTest,
                         ::testing::Values(DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()),
                         [](const auto& param) { return std::to_string(param.index); });

}  // namespace
}  // namespace mivaratest
