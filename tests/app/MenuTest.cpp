// The side menu: its rows, bars and lit twins where the table puts them, the lit row, the
// column's drag, and signing off through "Afmelden".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/account/Session.h"
#include "app/navigation/Navigation.h"
#include "app/navigation/SideMenu.h"
#include "engine/data/Md5.h"
#include "tests/app/FrameTestScreen.h"

namespace mivaratest {
namespace {

// The cast to a reference throws std::bad_cast when the child at i is of another kind, so a
// changed child order stops the test there instead of comparing the wrong object.
const engine::TextObject& textAt(const engine::Group& g, std::size_t i) {
  return dynamic_cast<const engine::TextObject&>(*g.child(i));
}
const engine::ImageObject& imageAt(const engine::Group& g, std::size_t i) {
  return dynamic_cast<const engine::ImageObject&>(*g.child(i));
}

// Shared by all the menu tests. The accessors ask the app anew at each call, so a test holds no
// pointer of its own between steps unless it takes one.
class MenuTest : public FrameFixture {
 protected:
  // The options pass through to FrameFixture so that a derived fixture can run the same helpers on
  // another device.
  explicit MenuTest(HarnessOptions options = {}) : FrameFixture(std::move(options)) {}
  mivara::SideMenu& menu() { return app().menu(); }
  engine::Group& column() { return *app().menuGroup(); }
  // Returns 200 ms after the call, when the tests expect the menu open and its rows filled.
  // Calling it on an open menu is allowed: the first test does so to show that no child is added
  // twice.
  void openMenu() {
    app().navigation().showMenu();
    wait(200);
  }
};

TEST_F(MenuTest, RowsBarsAndTwinsLieWhereTheTablePutsThem) {
  struct Row {
    const char* name;
    double y;
    const char* label;
    const char* icon;
  };
  const Row rows[] = {
      {"menuButton1", 0, "Moodwall", "moodwall"},
      {"menuButton2", 44, "Jouw prikbord", "prikbord"},
      {"menuButton3", 88, "Vrienden", "vriendenzoeken"},
      {"menuButton4", 132, "Profiel", "profiel"},
      {"menuButton5", 176, "Moodtest", "moodtest"},
      {"menuButton6", 249, "Hoe gaat het?", "moodmeter"},
      {"menuButton8", 293, "Dit moet ik even kwijt", "shoutbox"},
      {"menuButton9", 337, "Ademfocus", "ademfocus"},
      {"menuButton10", 381, "Bodyscan", "bodyscan"},
      {"menuButton11", 425, "Count your blessings", "countyourblessings"},
      {"menuButton12", 469, "Dwarreloefening", "dwarreloefening"},
      {"menuButton13", 513, "Jij & de wereld", "jijendewereld"},
      {"menuButton14", 557, "Met nieuwe ogen", "metnieuweogen"},
      {"menuButton15", 601, "3 positieve dingen", "3positievedingen"},
      {"menuButton16", 645, "Helpende gedachten", "helpendegedachten"},
      {"menuButton18", 708, "Handige links", "handigelinks"},
      {"menuButton19", 752, "Over Mivara", "overmivara"},
      {"menuButton20", 796, "Afmelden", "uitloggen"},
  };
  // Closed, the column lies its full width of 280 left of the screen's left edge. The shade
  // checked below ends at that same width: 273 + 7 = 280.
  EXPECT_EQ(column().x(), app().geometry().leftX - 280);
  EXPECT_EQ(column().y(), app().geometry().topY);
  // Until it first opens, the column holds its rows' groups and bars, no picture at all.
  std::size_t pictures = 0;
  // A std::function rather than auto, because the lambda calls itself by name to go down into
  // nested groups.
  std::function<void(const engine::Group&)> count = [&](const engine::Group& g) {
    for (const auto& c : g.children()) {
      if (c->kind() == engine::ObjectKind::Image) ++pictures;
      if (const auto* sub = dynamic_cast<const engine::Group*>(c.get())) count(*sub);
    }
  };
  count(column());
  EXPECT_EQ(pictures, 0u);
  // The groups exist before the first opening, but empty: row() and twin() can be asked at any
  // time, while their four children come only with the opening.
  EXPECT_EQ(menu().row("menuButton1")->size(), 0u);
  EXPECT_EQ(menu().twin("menuButton1")->size(), 0u);
  openMenu();
  openMenu();  // a second opening makes nothing twice
  std::vector<std::string> order;
  for (const auto& c : column().children()) order.push_back(c->name());
  // One background, 18 rows with a twin each, three bars and the shade: 1 + 36 + 3 + 1 = 41
  // children. The fixed indices of the bars further down rest on this order.
  ASSERT_EQ(order.size(), 1 + 18 * 2 + 3 + 1u);
  EXPECT_EQ(order.front(), "achtergrondMenu");
  EXPECT_EQ(order.back(), "menu_shade");
  EXPECT_EQ(column().child(0)->height(), app().geometry().screenHeight);
  const auto& shade = *column().children().back();
  EXPECT_EQ(shade.x(), 273);
  EXPECT_EQ(shade.width(), 7);
  EXPECT_EQ(shade.height(), app().geometry().screenHeight);

  for (const Row& r : rows) {
    SCOPED_TRACE(r.label);
    const engine::Group* plain = menu().row(r.name);
    const engine::Group* lit = menu().twin(r.name);
    ASSERT_TRUE(plain && lit);
    EXPECT_EQ(lit->name(), std::string(r.name) + "_On");
    // The twin lies directly above its row.
    EXPECT_EQ(*column().indexOf(lit), *column().indexOf(plain) + 1);
    const std::string icon = std::string("images/menuicons/") + r.icon;
    for (const engine::Group* g : {plain, lit}) {
      const bool isLit = g == lit;
      EXPECT_EQ(g->y(), r.y);
      ASSERT_EQ(g->size(), 4u);
      EXPECT_EQ(imageAt(*g, 0).source(),
                isLit ? "images/background_menu_on.png" : "images/background_menu.png");
      EXPECT_EQ(imageAt(*g, 1).source(), icon + (isLit ? "-2.png" : "-1.png"));
      // Only the unlit icons of the rows at 44 and 88 start at 30. Their twins start at 35 like
      // the others, so these two icons shift by 5 when the row lights up. The width is 44 in both
      // cases.
      const bool narrow = !isLit && (r.y == 44 || r.y == 88);
      EXPECT_EQ(imageAt(*g, 1).x(), narrow ? 30 : 35);
      EXPECT_EQ(imageAt(*g, 1).width(), 44);
      // Beneath at 17 and above it at 15: white under brown on the row, brown under white lit.
      for (std::size_t i : {2u, 3u}) {
        EXPECT_EQ(textAt(*g, i).text(), r.label);
        EXPECT_EQ(textAt(*g, i).x(), 90);
        EXPECT_EQ(textAt(*g, i).textSpec().size, 14);
      }
      EXPECT_EQ(textAt(*g, 2).y(), 17);
      EXPECT_EQ(textAt(*g, 3).y(), 15);
      // The red channel alone tells the two colours apart: 255 for white, 87 for brown.
      EXPECT_EQ(textAt(*g, 2).color().r, isLit ? 87 : 255);
      EXPECT_EQ(textAt(*g, 3).color().r, isLit ? 255 : 87);
    }
  }
  struct Bar {
    std::size_t index;
    double y, height;
  };
  // Indices count the background and two children per row: five rows fill 1 to 10, so the first
  // bar is 11; ten rows fill 12 to 31, the next is 32; three rows fill 33 to 38, the last is 39.
  // Rows lie 44 apart, so the first bar starts at 176 + 44 = 220. It ends at 250, one beyond the
  // start of the next row at 249.
  for (const Bar b : {Bar{11, 220, 30}, Bar{32, 689, 20}, Bar{39, 840, 20}}) {
    const auto& bar = dynamic_cast<const engine::Group&>(*column().child(b.index));
    EXPECT_EQ(bar.y(), b.y);
    EXPECT_EQ(bar.child(0)->height(), b.height);
    EXPECT_EQ(dynamic_cast<const engine::RectObject&>(*bar.child(0)).fill()->g, 186);
  }
  const auto& steuntjes = dynamic_cast<const engine::Group&>(*column().child(11));
  ASSERT_EQ(steuntjes.size(), 2u);
  EXPECT_EQ(textAt(steuntjes, 1).text(), "STEUNTJES");
  EXPECT_EQ(textAt(steuntjes, 1).y(), 7);
  // The last bar ends the column: 840 + 20 = 860. The scroll range on a short screen follows from
  // this height.
  EXPECT_EQ(menu().columnHeight(), 860);
}

TEST_F(MenuTest, LightsTheRowOfTheScreenAndPutsOutAfmelden300msLater) {
  struct Case {
    const char* id;
    const char* lit;
  };
  for (const Case c : {Case{"overmivara", "menuButton19"}, Case{"profiel", "menuButton4"},
                       Case{"profiel_ingelogd", "menuButton4"}, Case{"zelftest", "menuButton5"},
                       Case{"moodmeter", "menuButton6"}}) {
    SCOPED_TRACE(c.id);
    // Lit by hand, as a tap on "Afmelden" would leave it, so that each case starts its own 300 ms.
    menu().twin("menuButton20")->setAlpha(1);
    menu().hideInActiveItem(c.id);
    for (const auto& child : column().children()) {
      const std::string& name = child->name();
      // The length is checked first: for a name under three characters, size() - 3 would wrap
      // round and substr would throw. The twin of "Afmelden" is left out because it goes dark
      // later than the others.
      if (name.size() < 3 || name.substr(name.size() - 3) != "_On" || name == "menuButton20_On")
        continue;
      EXPECT_EQ(child->alpha(), name == std::string(c.lit) + "_On" ? 1 : 0) << name;
    }
    // One millisecond short of the delay and then exactly on it, so a delay that is shorter or
    // longer fails.
    wait(299);
    EXPECT_EQ(menu().twin("menuButton20")->alpha(), 1);
    wait(1);
    EXPECT_EQ(menu().twin("menuButton20")->alpha(), 0);
  }
}

TEST_F(MenuTest, ADragThatStartsOnARowOpensNothing) {
  app().session().storeSignedInAccount({});
  openMenu();
  harness.person().drag(140, 400, 140, 250, 300);
  // Long enough for a screen opened by mistake to show up in the scene checked next.
  wait(1500);
  EXPECT_EQ(harness.screen().scene(), "profiel");
  EXPECT_TRUE(app().navigation().menuFlag());
  EXPECT_LT(column().y(), 0);  // the column moved instead
}

class ShortScreenMenuTest : public MenuTest {
 protected:
  ShortScreenMenuTest() : MenuTest(shortPhone()) {}
  // 640 x 960 pixels of an Apple phone: a content area 480 high.
  static HarnessOptions shortPhone() {
    HarnessOptions o;
    o.device = {"iPhone", 640, 960};
    return o;
  }
};

TEST_F(ShortScreenMenuTest, TheColumnGoesUpAtMost380AndSpringsBackWithoutALock) {
  ASSERT_EQ(app().geometry().screenHeight, 480);
  openMenu();
  auto& scroller = *menu().scroller();
  // Screen height less column height: 480 - 860 = -380, which brings the column's last line to the
  // bottom of the screen.
  EXPECT_EQ(scroller.rangeBottom(), -380);
  // A pull of 470 goes past the 380 there is, so the column has to come back to the limit by
  // itself.
  harness.person().drag(140, 470, 140, 0, 300);
  wait(500);
  EXPECT_EQ(column().y(), -380);
  EXPECT_TRUE(scroller.isAttached());  // a spring-back takes nothing away

  // From -380, 400 downwards leads past the top. The check after 100 ms must fall while the
  // spring-back still runs; a longer wait would miss it.
  harness.person().drag(140, 50, 140, 450, 300);
  wait(100);
  EXPECT_TRUE(scroller.isSpringingBack());
  // A new touch stops the spring-back and drags at once.
  harness.host().touch(engine::TouchPhase::Began, 140, 300);
  EXPECT_FALSE(scroller.isSpringingBack());
  EXPECT_TRUE(scroller.isDragging());
  harness.host().touch(engine::TouchPhase::Ended, 140, 300);
  wait(500);
  EXPECT_EQ(column().y(), app().geometry().topY);

  // Hiding detaches the scroller but must not destroy it, as the reference taken above is read
  // once more.
  app().navigation().hideMenu();
  wait(200);
  EXPECT_EQ(column().y(), 0);
  EXPECT_FALSE(scroller.isAttached());
}

// Follows one member through refusing, confirming and repeating the sign-off; each part starts
// from the state the one before it left.
TEST_F(MenuTest, AfmeldenAsksFirstThenSignsOffAndOpensProfiel) {
  // The service is seeded with the digest and the login sends the same one; the plain password
  // goes to neither.
  const std::string digest = engine::md5Hex("geheim123");
  harness.service().seed().createUser(
      {.username = "Sanne", .email = "sanne@example.nl", .password = digest});
  app().nav().pageToGo = "moodwall";
  app().session().checkUserLogin("sanne@example.nl", digest);
  ASSERT_TRUE(harness.person().waitForNetwork());
  wait(900);
  ASSERT_EQ(harness.screen().scene(), "moodwall");
  ASSERT_EQ(app().profiel().profiel_Aangemeld, 1);
  const auto active = harness.storeRows("SELECT isActive FROM users");
  ASSERT_EQ(active, (std::vector<std::vector<std::string>>{{"1"}}));

  openMenu();
  // The row lies at 796; 400 upwards brings it to about 396, where it can be tapped.
  harness.person().drag(140, 500, 140, 100, 300);  // "Afmelden" lies below the screen
  wait(500);
  ASSERT_TRUE(harness.person().tapText("Afmelden"));
  EXPECT_EQ(menu().twin("menuButton20")->alpha(), 1);
  auto alert = harness.screen().alert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title, "Afmelden");
  EXPECT_EQ(alert->message, "Weet je zeker dat je jezelf wilt afmelden?");
  EXPECT_EQ(alert->buttons, (std::vector<std::string>{"Ja", "Nee"}));

  // "Nee" puts the row out without the 300 ms and leaves the menu open and the member signed in.
  ASSERT_TRUE(harness.person().pressAlertButton("Nee"));
  wait(1);
  EXPECT_EQ(menu().twin("menuButton20")->alpha(), 0);
  EXPECT_TRUE(app().navigation().menuFlag());
  EXPECT_EQ(app().profiel().profiel_Aangemeld, 1);
  EXPECT_EQ(harness.screen().scene(), "moodwall");

  ASSERT_TRUE(harness.person().tapText("Afmelden"));
  ASSERT_TRUE(harness.person().pressAlertButton("Ja"));
  wait(1);
  EXPECT_EQ(app().profiel().profiel_Aangemeld, 0);
  EXPECT_EQ(app().profiel().profiel_SessieId, "");
  // The user's row stays in the store and is only marked inactive.
  EXPECT_EQ(harness.storeRows("SELECT isActive FROM users"),
            (std::vector<std::vector<std::string>>{{"0"}}));
  EXPECT_FALSE(app().navigation().menuFlag());
  EXPECT_EQ(column().y(), 0);
  EXPECT_EQ(menu().twin("menuButton4")->alpha(), 1);
  // With the 1 ms already waited this makes 299, so the row is still lit; the next one completes
  // the 300.
  wait(298);
  EXPECT_EQ(menu().twin("menuButton20")->alpha(), 1);
  wait(1);
  EXPECT_EQ(menu().twin("menuButton20")->alpha(), 0);
  wait(600);
  EXPECT_EQ(harness.screen().scene(), "profiel");

  // Signed out, "Ja" clears nothing and "profiel" stays.
  openMenu();
  // Closing put the column back at 0, so the row has to be dragged into reach again.
  harness.person().drag(140, 500, 140, 100, 300);
  wait(500);
  ASSERT_TRUE(harness.person().tapText("Afmelden"));
  ASSERT_TRUE(harness.person().pressAlertButton("Ja"));
  wait(1000);
  EXPECT_EQ(harness.screen().scene(), "profiel");
}

}  // namespace
}  // namespace mivaratest
