// Choosing a tab: the chosen look, the old page's fields gone at once, the page rebuilt 200 ms
// later for the tab chosen last, and the variants of the tab handler.
#include <gtest/gtest.h>

#include <vector>

#include "tests/app/FrameTestScreen.h"

namespace mivaratest {
namespace {

class TabTest : public FrameFixture {
 protected:
  // Every page has one field of its own.
  static FrameTestScreen::Layout pageWithField() {
    return [](FrameTestScreen& s, int tab, double cursor) {
      mivara::FieldSpec f;
      f.name = "veld" + std::to_string(tab);
      f.kind = engine::FieldKind::Box;
      f.x = 25;
      f.y = 200;
      f.width = 260;
      f.height = 85;
      f.alpha = 1;
      s.addField(f);
      return cursor + 400;
    };
  }
};

TEST_F(TabTest, TwoChoicesWithin200msRebuildTwiceForTheTabChosenLast) {
  struct Case {
    const char* handler;
    mivara::TabHandler tabHandler;
    std::vector<int> builds;
    int currentTab;
  };
  const Case cases[] = {
      {"plain", {}, {1, 3, 3}, 1},
      {"keeps the tab", {.keepsTab = true}, {1, 3, 3}, 3},
      // The second choice cancels the first one's rebuild with the rest of the stash.
      {"cancels the stash", {.keepsTab = true, .cancelsStash = true}, {1, 3}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    auto params = tabbed();
    params.tabHandler = c.tabHandler;
    define("tabs", params, pageWithField());
    FrameTestScreen* s = open("tabs");
    ASSERT_TRUE(s);
    ASSERT_EQ(harness.screen().fields().size(), 1u);

    ASSERT_TRUE(harness.person().tapName("infoentips"));
    EXPECT_EQ(s->pageToShow(), 2);
    EXPECT_TRUE(harness.screen().fields().empty());  // at the first tap
    EXPECT_TRUE(app().activeTextBoxes().empty());
    wait(100);
    ASSERT_TRUE(harness.person().tapName("oefenen"));
    EXPECT_EQ(s->tabBar()->button(3)->alpha(), 0);
    EXPECT_EQ(s->tabBar()->selectedLook(3)->alpha(), 1);
    EXPECT_EQ(s->tabBar()->button(2)->alpha(), 1);
    EXPECT_EQ(s->tabBar()->selectedLook(2)->alpha(), 0);
    wait(99);
    EXPECT_EQ(s->builds, (std::vector<int>{1}));
    wait(201);
    EXPECT_EQ(s->builds, c.builds);
    EXPECT_EQ(s->currentTab(), c.currentTab);
    // One page's fields, never two.
    ASSERT_EQ(harness.screen().fields().size(), 1u);
    EXPECT_EQ(s->fields().at(0).props.name, "veld3");
    EXPECT_EQ(app().activeTextBoxes().size(), 1u);
    open("profiel");
  }
}

TEST_F(TabTest, TheSelectedTabCannotBeChosenAgain) {
  define("tabs", tabbed(), pageWithField());
  FrameTestScreen* s = open("tabs");
  ASSERT_TRUE(s);
  ASSERT_TRUE(harness.person().tapName("introductie"));
  wait(400);
  EXPECT_EQ(s->builds, (std::vector<int>{1}));
  EXPECT_EQ(harness.screen().fields().size(), 1u);
}

TEST_F(TabTest, AScreenLeftDuringTheRebuildDelayBuildsNothingMore) {
  define("tabs", tabbed(), pageWithField());
  define("ander", tabbed());
  FrameTestScreen* s = open("tabs");
  ASSERT_TRUE(s);
  ASSERT_TRUE(harness.person().tapName("infoentips"));
  scenes().gotoScene("ander", engine::SceneEffect::SlideRight, 500);
  wait(300);
  EXPECT_EQ(s->builds, (std::vector<int>{1}));
  EXPECT_TRUE(app().activeTextBoxes().empty());
}

// A tab handler that cancels the screen's stash during a spring-back still lets the page take a
// drag again once the 400 ms are over.
TEST_F(TabTest, ATabThatCancelsTheStashDuringASpringBackLeavesThePageDraggable) {
  auto params = tabbed();
  params.tabHandler = {.keepsTab = true, .cancelsStash = true};
  define("tabs", params, pageOf(2000));
  FrameTestScreen* s = open("tabs");
  ASSERT_TRUE(s);
  harness.person().drag(160, 200, 160, 400, 300);  // past the top: a spring-back follows
  wait(40);
  ASSERT_TRUE(s->scroller().isSpringingBack());
  ASSERT_FALSE(s->scroller().isAttached());
  ASSERT_TRUE(harness.person().tapName("infoentips"));
  wait(1000);
  EXPECT_TRUE(s->scroller().isAttached());
  const double before = s->content().y();
  harness.person().drag(160, 400, 160, 300, 300);
  EXPECT_LT(s->content().y(), before);
}

}  // namespace
}  // namespace mivaratest
