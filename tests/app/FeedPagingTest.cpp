// Paging the feed by gliding past its bottom on the virtual clock, the feed's scroller rules,
// a page that fails, and photos kept only near the page in view.
#include <set>
#include <string>
#include <vector>

#include "FeedTest.h"

namespace mivaratest {
namespace {

class FeedPagingTest : public FeedTest {
 protected:
  void holdNextPage() {
    service().faults().add("posts.php", "get_moodwall", {standin::FaultKind::Hold});
  }
  testing::AssertionResult waitUntilPageHeld() {
    return person().waitForNetworkUntil(
        [this] { return service().faults().heldCount("posts.php", "get_moodwall") == 1; });
  }
  void releasePage() {
    service().faults().releaseOne("posts.php", "get_moodwall");
    ASSERT_TRUE(person().waitForNetwork());
    wait(500);
  }
  // Puts the page where a person would have scrolled it, and lets a short flick upwards glide
  // from there, so the feed takes its current page from the glide.
  void scrollTo(double y) {
    content().setY(y);
    person().drag(160, 300, 160, 280, 60);
    wait(2000);
  }
  // A call of the author's straight to the service, as from another phone; its answer's text.
  std::string callAsAuthor(const std::string& script, const std::string& form) {
    const std::string session = service().seed().openSession(author.id);
    httplib::Client client("127.0.0.1", service().port());
    auto answer = client.Post(
        "/" + script, form + "&sessionid=" + session + "&uniqueuserid=" + author.uniqueuserid,
        "application/x-www-form-urlencoded");
    EXPECT_TRUE(answer && answer->status == 200);
    return answer ? answer->body : std::string();
  }
  // Glides page after page into view until the feed holds every page there is.
  void loadEveryPage() {
    while (feed().pagesLoaded() < feed().pageCount()) {
      const int loaded = feed().pagesLoaded();
      scrollTo(feed().scroller().rangeBottom() + 150);
      glideToBottom();
      ASSERT_TRUE(person().waitForNetwork());
      wait(500);
      ASSERT_EQ(feed().pagesLoaded(), loaded + 1);
    }
  }
  // The ids of every card on the wall, page by page, top to bottom.
  std::vector<std::string> shownIds() {
    std::vector<std::string> ids;
    for (int page = 1; page <= feed().pageCount(); ++page)
      for (const auto& card : feed().cards(page)) ids.push_back(card->postId());
    return ids;
  }
  // The page slot's top in the page.
  double slotTop(int page) { return feed().slot(page)->y(); }
  int photosShown(int page) {
    int shown = 0;
    for (const auto& card : feed().cards(page)) shown += card->showsPhoto() ? 1 : 0;
    return shown;
  }
};

// With 21 posts: page 1, then a glide past its bottom asks for page 2 after the 20th entry,
// the page settles 40 past its bottom edge over the spinning loader, and page 2 is drawn
// into its own slot, 20 below page 1.
TEST_F(FeedPagingTest, AsksForTheNextPageWhenAGlidePassesTheBottom) {
  seedPosts(21);
  launchSignedIn();
  loadFirstPage();
  EXPECT_EQ(feed().pageCount(), 2);
  // The drag surface reaches 200 below the last card, so the last card can go up to 200
  // above the screen's bottom.
  // Twenty posts and the promo card: 21 places.
  const double lastBottom = 60 + 320 * 20 + 309;
  EXPECT_EQ(wall().content().achtergrond().y(), 0);
  EXPECT_EQ(wall().content().achtergrond().height(), lastBottom + 200);

  holdNextPage();
  glideToBottom();
  ASSERT_TRUE(waitUntilPageHeld());
  ASSERT_EQ(pageRequests().size(), 2u);
  EXPECT_EQ(pageRequests()[1].field("first_publish_date"), serviceTime(0));
  EXPECT_EQ(pageRequests()[1].field("last_publish_date"), serviceTime(19));
  EXPECT_EQ(feed().pagesLoaded(), 2);
  wait(600);
  EXPECT_EQ(content().y(), feed().scroller().rangeBottom() - 40);
  EXPECT_EQ(feed().loader().image()->alpha(), 1);
  EXPECT_FALSE(feed().scroller().isAttached());
  // The drag is off while the page loads: a drag does not move the page.
  const double resting = content().y();
  person().drag(160, 400, 160, 200, 200);
  EXPECT_EQ(content().y(), resting);

  releasePage();
  ASSERT_EQ(feed().cards(2).size(), 1u);
  EXPECT_EQ(slotTop(2), lastBottom + 20);
  EXPECT_EQ(feed().lastPublishDate(), serviceTime(20));
  EXPECT_TRUE(feed().scroller().isAttached());
  EXPECT_EQ(feed().loader().image()->alpha(), 0);
  // Now the drag surface ends at the last card.
  EXPECT_EQ(wall().content().achtergrond().height(), content().height());
  EXPECT_EQ(wall().content().height(), slotTop(2) + 309);

  // Every page is there: further glides ask for nothing.
  flickUp();
  flickUp();
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(pageRequests().size(), 2u);
  EXPECT_NEAR(content().y(), feed().scroller().rangeBottom(), 1);
}

TEST_F(FeedPagingTest, SpringsBackToTheBottomEdgeWhenNoPageIsLeft) {
  seedPosts(20);
  launchSignedIn();
  loadFirstPage();
  glideToBottom();
  wait(600);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(pageRequests().size(), 1u);
  EXPECT_EQ(content().y(), feed().scroller().rangeBottom());
}

// A feed of 400 and more posts ends after its 20th page.
TEST_F(FeedPagingTest, LoadsAtMostTwentyPages) {
  seedPosts(420);
  launchSignedIn();
  // The new-post poll asks the same way; here only the pages count.
  wall().newPostPoll().stop();
  loadFirstPage();
  EXPECT_EQ(feed().pageCount(), 20);
  for (int page = 2; page <= 20; ++page) {
    scrollTo(feed().scroller().rangeBottom() + 150);
    glideToBottom();
    ASSERT_TRUE(person().waitForNetwork());
    wait(500);
    ASSERT_EQ(feed().pagesLoaded(), page);
  }
  EXPECT_EQ(pageRequests().size(), 20u);
  EXPECT_EQ(feed().cards(20).size(), 20u);
  glideToBottom();
  wait(600);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(pageRequests().size(), 20u);
}

// Thirty of 59 posts made within one second: each takes a second of its own at the service,
// so the pages, which follow each other by whole seconds, bring every post, and each once.
TEST_F(FeedPagingTest, PostsMadeWithinOneSecondAllShowOnceOnTheWall) {
  seedPosts(29);
  // Between the seeded posts of minutes 10 and 11 (older), so pages end inside them.
  service().clock().setNow(serviceTime(10));
  for (int i = 0; i < 30; ++i)
    callAsAuthor("posts.php",
                 "action=add&description=Snel" + std::to_string(i) + "&image=&privately=0");
  service().clock().useRealTime();
  launchSignedIn();
  wall().newPostPoll().stop();
  loadFirstPage();
  ASSERT_EQ(feed().pageCount(), 3);
  loadEveryPage();

  const std::vector<std::string> ids = shownIds();
  std::set<std::string> stored;
  for (const auto& post : service().stored().posts()) stored.insert(std::to_string(post.id));
  EXPECT_EQ(ids.size(), 59u);
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), stored);
}

// A page that begins with a post an earlier page brought already shows it no second time.
TEST_F(FeedPagingTest, APostThatComesAgainOnTheNextPageShowsOnce) {
  seedPosts(25);
  launchSignedIn();
  wall().newPostPoll().stop();
  loadFirstPage();
  ASSERT_EQ(feed().cards(1).size(), 20u);
  // The next page as the service gives it after the 19th post: the 20th, then the five left.
  const std::string repeating = callAsAuthor(
      "posts.php", "action=get_moodwall&first_publish_date=&last_publish_date=" + serviceTime(18) +
                       "&show_posts_friends_only=0");
  service().faults().add("posts.php", "get_moodwall", {standin::FaultKind::Body, {}, 1, repeating});
  glideToBottom();
  ASSERT_TRUE(person().waitForNetwork());
  wait(500);
  ASSERT_EQ(feed().pagesLoaded(), 2);
  EXPECT_EQ(feed().cards(2).size(), 5u);
  const std::vector<std::string> ids = shownIds();
  EXPECT_EQ(ids.size(), 25u);
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 25u);
  EXPECT_EQ(feed().lastPublishDate(), serviceTime(24));
}

// A page that fails is forgotten: the loader stops, the page takes a drag again, and the next
// glide past the bottom asks for the same page once more.
TEST_F(FeedPagingTest, AsksAgainForAPageThatFailed) {
  seedPosts(25);
  launchSignedIn();
  loadFirstPage();
  for (auto fault : {standin::FaultKind::DropConnection, standin::FaultKind::EmptyBody,
                     standin::FaultKind::NonJsonBody}) {
    service().faults().add("posts.php", "get_moodwall", {fault});
    const std::size_t asked = pageRequests().size();
    glideToBottom();
    ASSERT_TRUE(person().waitForNetwork());
    wait(600);
    ASSERT_EQ(pageRequests().size(), asked + 1);
    EXPECT_EQ(feed().pagesLoaded(), 1);
    EXPECT_EQ(feed().loader().image()->alpha(), 0);
    EXPECT_TRUE(feed().scroller().isAttached());
    EXPECT_TRUE(feed().cards(2).empty());
  }
  glideToBottom();
  ASSERT_TRUE(person().waitForNetwork());
  wait(500);
  const auto requests = pageRequests();
  EXPECT_EQ(requests.back().field("last_publish_date"), serviceTime(19));
  EXPECT_EQ(feed().cards(2).size(), 5u);
}

TEST_F(FeedPagingTest, StopsTheLoaderWhenTheFirstPageFails) {
  seedPosts(5);
  service().faults().add("posts.php", "get_moodwall", {standin::FaultKind::DropConnection});
  launchSignedIn();
  loadFirstPage();
  EXPECT_TRUE(feed().cards(1).empty());
  EXPECT_EQ(feed().pagesLoaded(), 1);
  EXPECT_EQ(feed().loader().image()->alpha(), 0);
  EXPECT_TRUE(feed().scroller().isAttached());
}

// The feed's scroller takes a new touch at once, also while the page springs back.
TEST_F(FeedPagingTest, TakesANewTouchDuringASpringBack) {
  seedPosts(25);
  launchSignedIn();
  loadFirstPage();
  person().drag(160, 150, 160, 350, 200);  // pulled down past the top
  wait(50);
  ASSERT_TRUE(feed().scroller().isSpringingBack());
  EXPECT_GT(content().y(), 0);
  harness().host().touch(engine::TouchPhase::Began, 160, 300);  // at once, mid spring-back
  EXPECT_FALSE(feed().scroller().isSpringingBack());
  const double held = content().y();
  wait(100);
  harness().host().touch(engine::TouchPhase::Moved, 160, 340);
  EXPECT_EQ(content().y(), held + 20);  // beyond the top it moves half the finger's way
  harness().host().touch(engine::TouchPhase::Ended, 160, 340);
  wait(1000);
  EXPECT_EQ(content().y(), 0);
}

// An empty feed: no slot, no card, the loader resting, and a drag that only moves the drag
// surface (as high as the content top, just under the header), which glides and slows with no
// spring-back.
TEST_F(FeedPagingTest, LetsAnEmptyFeedGlideWithoutSpringingBack) {
  launchSignedIn();
  loadFirstPage();
  EXPECT_EQ(feed().pageCount(), 0);
  EXPECT_EQ(feed().slot(1), nullptr);
  EXPECT_TRUE(feed().scroller().isAttached());
  EXPECT_EQ(wall().content().achtergrond().y(), 0);
  EXPECT_EQ(wall().content().achtergrond().height(), 60);
  person().drag(160, 55, 160, 155, 200);
  wait(2000);
  EXPECT_GT(content().y(), 0);
  EXPECT_FALSE(feed().scroller().isSpringingBack());
  EXPECT_EQ(pageRequests().size(), 1u);
}

// Photos stay only on the page in view and its two neighbours: after a glide to page 3 the
// next touch drops page 1's photos, and after a glide back, page 1 fetches them afresh and
// pages 3 and 4, two and more away, let theirs go.
TEST_F(FeedPagingTest, HoldsPhotosOnlyNearThePageInView) {
  seedPosts(80, true);
  launchSignedIn();
  loadFirstPage();
  for (int page = 2; page <= 4; ++page) {
    scrollTo(feed().scroller().rangeBottom() + 150);
    glideToBottom();
    ASSERT_TRUE(person().waitForNetwork());
    wait(500);
  }
  ASSERT_EQ(feed().pagesLoaded(), 4);
  // The glides went beyond page 1: reaching page 2 arranged pages 1 to 3 already.
  scrollTo(-(slotTop(3) + 100));
  ASSERT_EQ(feed().currentPage(), 3);
  person().tap(5, 300);  // beside the cards: the touch, and no card's tap
  ASSERT_TRUE(person().waitForNetwork());
  wait(0);
  EXPECT_EQ(feed().pageLastArranged(), 3);
  EXPECT_EQ(photosShown(1), 0);
  EXPECT_FALSE(feed().imagesVisible(1));
  for (int page : {2, 3, 4}) EXPECT_EQ(photosShown(page), 20) << "page " << page;
  for (const auto& card : feed().cards(1)) {
    for (const auto& layer : card->group()->children())
      if (layer->name() == "loader") {
        EXPECT_EQ(layer->alpha(), 1);
      }
  }

  const std::size_t fetchedBefore = downloads("/uploads/posts/m_foto1.jpg").size();
  scrollTo(-100);
  ASSERT_EQ(feed().currentPage(), 1);
  person().tap(5, 300);  // beside the cards: the touch, and no card's tap
  ASSERT_TRUE(person().waitForNetwork());
  wait(0);
  EXPECT_EQ(downloads("/uploads/posts/m_foto1.jpg").size(), fetchedBefore + 1);
  EXPECT_EQ(photosShown(1), 20);
  EXPECT_EQ(photosShown(2), 20);
  EXPECT_EQ(photosShown(3), 0);
  EXPECT_EQ(photosShown(4), 0);
}

}  // namespace
}  // namespace mivaratest
