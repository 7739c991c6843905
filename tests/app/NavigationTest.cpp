// Navigation: the login gate, the lit row, the 350 ms delay and the 500 ms slide, and the side
// menu's slide with the layer of screens and the registered fields.
#include <gtest/gtest.h>

#include <string>

#include "app/account/Session.h"
#include "app/navigation/Navigation.h"
#include "app/navigation/SideMenu.h"
#include "tests/app/FrameTestScreen.h"

namespace mivaratest {
namespace {

class NavigationTest : public FrameFixture {
 protected:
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
  EXPECT_EQ(navigation().menuFlag(), 0);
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
    EXPECT_EQ(navigation().menuFlag(), 1);
    wait(after);
    EXPECT_GT(layerX(), 0);
    ASSERT_TRUE(harness.person().tapName("button_menu"));
    EXPECT_EQ(navigation().menuFlag(), 0);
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

}  // namespace
}  // namespace mivaratest
