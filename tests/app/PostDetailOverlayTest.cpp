// The post-detail overlay as an overlay: opened from a card of the wall, what the back arrow
// does before and while the detail loads, and the reaction box with its placeholder, its byte
// limit, its edit shift and its follower, gone from the screen once the overlay has closed.
#include <string>

#include "PostDetailTest.h"

namespace mivaratest {
namespace {

// Through the app's own registration: a tap on a plain post's picture opens its detail.
TEST_F(FeedTest, ATapOnAPlainPostOpensItsDetail) {
  seedPosts(2);
  launchSignedIn();
  loadFirstPage();
  person().tap(160, 60 + 120);
  wait(400 + 300);
  ASSERT_EQ(screen().overlay(), "post");
  EXPECT_EQ(app().nav().activePopup, mivara::ActivePopup::Post);
  EXPECT_EQ(app().nav().pageTitle, "");
  wait(800);
  ASSERT_TRUE(person().waitForNetwork());
  wait(1000);
  EXPECT_TRUE(screen().showsText("Reageer op Marieke:"));
  EXPECT_TRUE(screen().showsText("Bericht 1"));
  ASSERT_TRUE(person().tapName("arrowback"));
  EXPECT_EQ(app().nav().activePopup, mivara::ActivePopup::None);
  wait(400);
  EXPECT_EQ(screen().overlay(), "");
  EXPECT_EQ(screen().scene(), "moodwall");
  EXPECT_EQ(feed().cards(1).size(), 2u);
}

class PostDetailOverlayTest : public PostDetailTest {
 protected:
  void SetUp() override {
    PostDetailTest::SetUp();
    launchOn(DeviceProfiles::desktop());
    post = seedPost(author.id, "Een post om op te reageren", "zon.jpg");
  }
  std::int64_t post = 0;
};

TEST_F(PostDetailOverlayTest, AsksForNothingWhenClosedBeforeTheDetailIsAskedFor) {
  open(post);  // built 300 ms ago, at the start of its slide
  wait(800 - 300 - 1);
  ASSERT_TRUE(person().tapName("arrowback"));
  wait(2000);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_TRUE(calls("posts.php", "get_detail").empty());
  EXPECT_EQ(screen().overlay(), "");
  EXPECT_EQ(app().nav().activePopup, mivara::ActivePopup::None);
}

TEST_F(PostDetailOverlayTest, NeverActsOnADetailThatArrivesAfterItClosed) {
  service().faults().add("posts.php", "get_detail", {standin::FaultKind::Hold});
  open(post);
  wait(800);
  ASSERT_TRUE(person().waitForNetworkUntil(
      [this] { return service().faults().heldCount("posts.php", "get_detail") == 1; }));
  ASSERT_TRUE(person().tapName("arrowback"));
  wait(400);
  service().faults().release("posts.php", "get_detail");
  ASSERT_TRUE(person().waitForNetwork());
  wait(1000);
  EXPECT_EQ(detailDownloads(), 0u);
  EXPECT_FALSE(screen().alert());
  EXPECT_EQ(screen().overlay(), "");

  // A failed transfer while it is open says so, and the overlay stays empty.
  service().faults().add("posts.php", "get_detail", {standin::FaultKind::DropConnection});
  open(post);
  load();
  EXPECT_EQ(alertText(),
            "Fout / Het bericht kon niet worden geladen. Controleer je internetverbinding.");
  EXPECT_FALSE(detail().isLoaded());
}

TEST_F(PostDetailOverlayTest, ShiftsTheReactionBoxWhileItIsEditedAndCutsItAt250Bytes) {
  open(post);
  EXPECT_EQ(overlayFields().size(), 1u);
  EXPECT_EQ(app().activeTextBoxes().size(), 1u);
  EXPECT_EQ(detail().reactionBox().field->alpha(), 0);
  load();
  const mivara::PageField& box = detail().reactionBox();
  EXPECT_EQ(box.field->text(), "Jouw reactie ...");
  EXPECT_EQ(box.field->x(), 15);
  EXPECT_EQ(box.field->width(), 290);
  EXPECT_EQ(box.field->height(), 60);
  const double pageY = -(box.yOrigineel - 300);
  scrollTo(pageY);
  EXPECT_EQ(box.field->y(), 300);
  EXPECT_EQ(box.field->alpha(), 1);

  // Editing clears the placeholder and brings the box to y 140 with the page.
  ASSERT_TRUE(person().typeInto(reactionBoxIndex(), std::string(130, 'a') + std::string(70, 'b')));
  wait(250);
  EXPECT_TRUE(detail().editingFlag());
  EXPECT_EQ(box.field->y(), 140);
  EXPECT_EQ(detail().content().y(), 140 - box.yOrigineel);
  ASSERT_TRUE(person().type(std::string(60, 'c') + "é"));
  EXPECT_EQ(box.field->text().size(), 250u);
  EXPECT_EQ(box.field->text().substr(200), std::string(50, 'c'));

  // A touch anywhere ends it: the page and the box go back where they were.
  person().tap(300, 500);
  wait(250);
  EXPECT_FALSE(detail().editingFlag());
  EXPECT_EQ(detail().content().y(), pageY);
  EXPECT_EQ(box.field->y(), 300);
  EXPECT_EQ(box.field->text().size(), 250u);

  // Emptied and left, it shows the placeholder again.
  ASSERT_TRUE(person().typeInto(reactionBoxIndex(), ""));
  box.field->setText("");
  person().tap(300, 500);
  wait(250);
  EXPECT_EQ(box.field->text(), "Jouw reactie ...");
}

TEST_F(PostDetailOverlayTest, HidesTheReactionBoxUnderTheHeaderAndTakesItAwayWhenClosed) {
  open(post);
  load();
  const mivara::PageField& box = detail().reactionBox();
  struct Case {
    double y;
    double alpha;
    double shownAt;
  };
  const Case cases[] = {{44, 1, 44}, {43, 0.5, 43}, {35, 0.5, 35}, {34, 0, -1000}, {200, 1, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    scrollTo(c.y - box.relYholder);
    EXPECT_EQ(box.field->alpha(), c.alpha);
    EXPECT_EQ(box.field->y(), c.shownAt);
  }
  close();
  EXPECT_TRUE(overlayFields().empty());
  EXPECT_TRUE(app().activeTextBoxes().empty());
}

}  // namespace
}  // namespace mivaratest
