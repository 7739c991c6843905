// The screen frame: its layers and their ids, the page and its drag surface, the lifecycle
// and the isolation of each screen's own lists, overlays over a screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame/PlainScreen.h"
#include "tests/app/FrameTestScreen.h"

namespace mivaratest {
namespace {

using mivara::SceneFrameParams;

// Takes direct children only, in the group's order. Nameless ones count as "", so comparing the
// whole list catches an extra, missing or misplaced layer as well.
std::vector<std::string> childNames(const engine::Group& group) {
  std::vector<std::string> names;
  for (const auto& c : group.children()) names.push_back(c->name());
  return names;
}

// Gives the first direct child with that name, or null. The pointer is borrowed from the group, so
// it must not be kept past the child's removal.
const engine::DisplayObject* named(const engine::Group& group, const std::string& name) {
  for (const auto& c : group.children())
    if (c->name() == name) return c.get();
  return nullptr;
}

class FrameTest : public FrameFixture {};

TEST_F(FrameTest, LaysOutBackgroundPageTabsHeaderAndShieldInThatOrder) {
  auto params = tabbed();
  params.shield = mivara::ShieldKind::OwnHandler;
  define("proef", params, pageOf(300));
  // Set beforehand, so that finding it false after the opening proves that entering the screen
  // cleared it.
  app().nav().resumeNewPost = true;
  FrameTestScreen* s = open("proef");
  ASSERT_TRUE(s);

  EXPECT_EQ(childNames(s->view()), (std::vector<std::string>{"background", "ContentGroup", "TabBar",
                                                             "header", "EditingShield"}));
  EXPECT_EQ(app().nav().pageToGo, "proef");
  EXPECT_EQ(app().nav().pageTitle, "Proef");
  EXPECT_FALSE(app().nav().resumeNewPost);

  const engine::Group& header = *s->header();
  EXPECT_EQ(header.x(), app().geometry().leftX);
  EXPECT_EQ(header.y(), app().geometry().topY);
  EXPECT_EQ(childNames(header), (std::vector<std::string>{"", "button_menu", "myTitelOefeningShade",
                                                          "myTitelOefening"}));
  const auto& strip = *header.child(0);
  EXPECT_EQ(strip.y(), -1);
  EXPECT_EQ(strip.width(), 2 * app().geometry().screenWidth);
  EXPECT_EQ(strip.height(), 47);
  const auto* menuButton = named(header, "button_menu");
  EXPECT_EQ(menuButton->width(), 42);
  EXPECT_EQ(menuButton->height(), 42);

  // The white shade one unit below the brown title, both centred, fading in over 200 ms.
  EXPECT_EQ(s->title()->text(), "Proef");
  EXPECT_EQ(s->titleShade()->y(), 13);
  EXPECT_EQ(s->title()->y(), 12);
  EXPECT_EQ(s->title()->x(), app().geometry().screenWidth / 2);
  EXPECT_EQ(s->title()->anchorX(), 0.5);
  EXPECT_EQ(s->title()->color().r, 87);
  EXPECT_EQ(s->titleShade()->color().r, 255);
  // open() waits only 1 ms, so the fade of 200 ms has barely begun and the title must still be
  // almost clear.
  EXPECT_LT(s->title()->alpha(), 0.2);
  wait(200);
  frame();
  EXPECT_EQ(s->title()->alpha(), 1);
  EXPECT_EQ(s->titleShade()->alpha(), 1);

  // The row of tabs is centred 2 units apart at subNavY; tab 1 shows its selected look.
  const double left =
      app().geometry().leftX + (app().geometry().screenWidth - (79 + 79 + 61 + 2 * 2)) / 2;
  // Each tab starts at the previous one's start plus its width plus the gap: 0, 79 + 2 = 81, 81 +
  // 79 + 2 = 162. On a screen 320 wide the row of 223 would start 48.5 from the left edge.
  const double xs[] = {left, left + 81, left + 162};
  // Tabs count from 1, while xs and params.tabs count from 0, hence the tab - 1. Of each pair of
  // button and selected look exactly one may be visible.
  for (int tab = 1; tab <= 3; ++tab) {
    auto* button = s->tabBar()->button(tab);
    auto* look = s->tabBar()->selectedLook(tab);
    ASSERT_TRUE(button && look) << tab;
    EXPECT_EQ(button->id(), tab);
    EXPECT_DOUBLE_EQ(button->x(), xs[tab - 1]) << tab;
    EXPECT_EQ(button->y(), app().geometry().subNavY);
    EXPECT_EQ(look->source(), std::string("images/tabs/") + params.tabs[tab - 1].id + "-2.png");
    EXPECT_EQ(button->alpha(), tab == 1 ? 0 : 1) << tab;
    EXPECT_EQ(look->alpha(), tab == 1 ? 1 : 0) << tab;
  }

  const auto& shield = *s->shield()->rect();
  EXPECT_DOUBLE_EQ(shield.alpha(), 0.01);
  EXPECT_EQ(shield.width(), app().geometry().screenWidth);
  EXPECT_EQ(shield.height(), app().geometry().screenHeight);
  // The shield covers the whole screen, so it may listen only while a field is edited. With a
  // listener here it would take touches meant for the page and the tabs.
  EXPECT_FALSE(shield.touchListener());
}

TEST_F(FrameTest, OverlayHeaderCarriesTheBackArrowAndAScreenWithoutTitleDrawsNone) {
  struct Case {
    mivara::PageToGoValue pageToGo;
    std::string expected;
  };
  // Each round starts with pageToGo at "voor": Unchanged leaves it so, Prikbord writes "prikbord",
  // and OwnId writes the id the screen is registered under, "kaal".
  const Case cases[] = {{mivara::PageToGoValue::Unchanged, "voor"},
                        {mivara::PageToGoValue::Prikbord, "prikbord"},
                        {mivara::PageToGoValue::OwnId, "kaal"}};
  for (const Case& c : cases) {
    auto params = mivara::PlainScreen::overlayParams(c.pageToGo, true, mivara::ActivePopup::None);
    define("kaal", params);
    app().nav().pageToGo = "voor";
    // A leftover title, to show that a screen without one empties pageTitle instead of leaving it
    // alone.
    app().nav().pageTitle = "oud";
    // Drops any screen still built under this id, so that open() has to build one with this
    // round's parameters.
    scenes().removeScene("kaal");
    FrameTestScreen* s = open("kaal");
    ASSERT_TRUE(s);
    EXPECT_EQ(app().nav().pageToGo, c.expected);
    EXPECT_EQ(app().nav().pageTitle, "");
    EXPECT_FALSE(s->title());
    EXPECT_EQ(childNames(*s->header()), (std::vector<std::string>{"", "arrowback"}));
    EXPECT_EQ(childNames(s->view()),
              (std::vector<std::string>{"background", "ContentGroup", "header"}));
    open("profiel");
  }
}

TEST_F(FrameTest, PageBuilderEmptiesTheGroupAndStretchesTheDragSurfaceToThePage) {
  auto params = tabbed();
  // The page's height depends on the tab, so a rebuild can be told from the old page: tab 1
  // returns cursor + 120, tab 2 cursor + 220.
  define("proef", params, [](FrameTestScreen& s, int tab, double cursor) {
    s.content().placeImage("images/tab_header.png", 5, cursor, 300, 100 * tab);
    return cursor + 100 * tab + 20;
  });
  FrameTestScreen* s = open("proef");
  ASSERT_TRUE(s);
  const double top = app().geometry().topY + 90;
  // This reference is read again after the tab change, so emptying the group must spare this very
  // object. A surface built anew for each page would leave it dangling.
  auto& surface = s->content().achtergrond();
  EXPECT_EQ(surface.name(), "achtergrond");
  EXPECT_DOUBLE_EQ(surface.alpha(), 0.01);
  EXPECT_EQ(surface.height(), top + 120);
  // With the height at top + 120 this comes down to y() being -200, whatever topY the device has.
  EXPECT_EQ(surface.y() + surface.height() / 2, (top + 120) / 2 - 200);
  EXPECT_EQ(surface.x(), app().geometry().leftX);
  EXPECT_EQ(surface.width(), app().geometry().screenWidth);

  // Scrolled away from 0 first, otherwise the check that a new page starts at 0 would prove
  // nothing.
  s->content().setY(-50);
  const mivara::SceneFrameTicket before = s->ticket();
  ASSERT_TRUE(harness.person().tapName("infoentips"));
  wait(200);
  // An answer asked for by the old page no longer fits; the screen itself still stands.
  EXPECT_FALSE(before.isCurrentPage());
  EXPECT_TRUE(before.isCurrent());
  EXPECT_TRUE(s->ticket().isCurrentPage());
  EXPECT_EQ(s->builds, (std::vector<int>{1, 2}));
  EXPECT_EQ(s->content().y(), 0);
  ASSERT_EQ(s->content().group()->size(), 2u);  // the drag surface and the new picture
  EXPECT_EQ(s->content().group()->child(0)->name(), "achtergrond");
  EXPECT_EQ(s->content().group()->child(1)->height(), 200);
  EXPECT_EQ(surface.height(), top + 220);

  const mivara::SceneFrameTicket last = s->ticket();
  open("profiel");
  EXPECT_FALSE(last.isCurrent());
  wait(1);
  EXPECT_FALSE(last.isCurrentPage());  // also once the screen is freed
}

// Each screen cancels its own timers, animations and requests when it is left and never
// another's, so a timer that the new screen starts while it is built keeps running whether the
// old screen is left before or after that build.
TEST_F(FrameTest, LeavingCancelsOnlyTheScreensOwnListsInEitherOrder) {
  // With true, "oud" empties its lists before "nieuw" exists. With false, gotoScene does the
  // leaving, when the timer of "nieuw" may already be running.
  for (bool leaveFirst : {false, true}) {
    SCOPED_TRACE(leaveFirst ? "left before the build" : "left after the build");
    // The timers write here by reference, so none may outlive the round. Opening "profiel" at its
    // end leaves "nieuw" too.
    std::vector<std::string> fired;
    auto startsTimer = [&fired](const std::string& name) {
      return [&fired, name](FrameTestScreen& s, int, double cursor) {
        s.stash().after(300, [&fired, name] { fired.push_back(name); });
        return cursor;
      };
    };
    auto params = tabbed();
    // Only "oud" asks for a request list, as only its requests() is used below.
    params.sceneRequests = true;
    define("oud", params, startsTimer("oud"));
    define("nieuw", tabbed(), startsTimer("nieuw"));
    FrameTestScreen* old = open("oud");
    ASSERT_TRUE(old);
    auto& loop = harness.engine().loop();
    std::vector<int> cancelled;
    for (int i = 0; i < 3; ++i)
      old->requests()->add(loop.after(5000, [] {}), [&cancelled, i] { cancelled.push_back(i); });

    if (leaveFirst) old->leaveScreen();
    scenes().gotoScene("nieuw", engine::SceneEffect::SlideRight, 500);
    // Long enough for both timers of 300 ms: had leaving not cancelled the one of "oud", its name
    // would be in the list as well.
    wait(400);
    EXPECT_EQ(fired, (std::vector<std::string>{"nieuw"}));
    EXPECT_EQ(cancelled, (std::vector<int>{2, 1, 0}));  // newest first
    EXPECT_EQ(old->requests()->pending(), 0u);
    EXPECT_FALSE(old->tabBar()->button(2));  // tab buttons removed
    if (!leaveFirst) {
      EXPECT_EQ(old->title()->alpha(), 0);  // faded out within 200 ms
    }
    wait(600);
    EXPECT_EQ(fired, (std::vector<std::string>{"nieuw"}));
    open("profiel");
  }
}

TEST_F(FrameTest, EnteringDiscardsTheScreenShownBeforeOnceTheSlideIsOver) {
  define("een", tabbed());
  define("twee", tabbed());
  open("een");
  scenes().gotoScene("twee", engine::SceneEffect::SlideRight, 500);
  wait(250);
  EXPECT_TRUE(built("een"));  // still sliding out
  // Now 550 ms after the start of a slide of 500, which leaves room for the frame that ends it.
  wait(300);
  EXPECT_FALSE(built("een"));
  ASSERT_TRUE(built("twee"));
  // Entering "een" had already discarded the screen shown before it.
  EXPECT_EQ(scenes().builtScene("profiel"), nullptr);
}

TEST_F(FrameTest, OverlayHandlersHearOnlyWhileTheScreenIsBuiltAndTheBackArrowCloses) {
  auto params = tabbed();
  params.overlayHandlers = true;
  define("onder", params);
  FrameTestScreen* s = open("onder");
  ASSERT_TRUE(s);
  scenes().showOverlay("post", {}, true, engine::SceneEffect::FromRight, 300);
  EXPECT_EQ(s->overlaysOpened, 1);
  EXPECT_EQ(app().nav().activePopup, mivara::ActivePopup::Post);
  wait(300);
  ASSERT_TRUE(harness.person().tapName("arrowback"));
  // The screen beneath hears of the closing 400 ms after the tap and not a millisecond sooner,
  // while activePopup is cleared well before that.
  wait(399);
  EXPECT_EQ(s->overlaysClosed, 0);
  EXPECT_EQ(app().nav().activePopup, mivara::ActivePopup::None);  // left at the start of its slide
  wait(1);
  EXPECT_EQ(s->overlaysClosed, 1);
  EXPECT_EQ(harness.screen().overlay(), "");
  EXPECT_TRUE(built("onder"));  // the screen beneath stays built

  // Leaves without going to another scene, so the object can still be asked. Had its handlers
  // stayed registered, the next overlay would bring the count to 2.
  s->leaveScreen();
  scenes().showOverlay("post");
  EXPECT_EQ(s->overlaysOpened, 1);
}

}  // namespace
}  // namespace mivaratest
