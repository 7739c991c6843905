// The mood wall around its feed: the header and the layers, signed in and signed out; the
// new-post poll and its banner; the refresh; what a tap on a card opens; and what the wall
// stops when it is left.
#include <string>
#include <vector>

#include "FeedTest.h"

namespace mivaratest {
namespace {

class MoodwallTest : public FeedTest {
 protected:
  static constexpr double kPoll = 45000;

  std::vector<std::string> names(const engine::Group& group) {
    std::vector<std::string> out;
    for (const auto& child : group.children()) out.push_back(child->name());
    return out;
  }
  double bannerY() { return wall().banner().group()->y(); }
  void recordPostOverlays() {
    harness().engine().scenes().registerScene(
        "post", [this] { return std::make_unique<RecordingOverlay>(app(), openedPosts); });
  }
  // The middle of the picture area of page 1's card i.
  engine::Point pictureOf(std::size_t i) {
    return {160, 60 + 320.0 * static_cast<double>(i) + 120 + content().y()};
  }

  std::vector<engine::SceneParams> openedPosts;
};

TEST_F(MoodwallTest, BuildsItsHeaderAndLayersForASignedInUser) {
  seedPosts(3);
  // The reaction totals asked at the build are held, so the header is seen as it is built.
  service().faults().add("posts_reactions.php", "get_new_totals", {standin::FaultKind::Hold});
  launchSignedIn();
  EXPECT_EQ(app().nav().pageToGo, "moodwall");
  EXPECT_EQ(app().nav().pageTitle, "");
  const engine::Group& view = wall().view();
  std::vector<std::string> layers = names(view);
  EXPECT_EQ(layers,
            (std::vector<std::string>{"background", "loader", "ContentGroup", "postComposer",
                                      "NewPostsBanner", "header", layers.back()}));
  EXPECT_EQ(view.children().back(), wall().shield()->rect());
  EXPECT_EQ(wall().shield()->rect()->alpha(), 0.01);
  EXPECT_FALSE(wall().shield()->rect()->touchListener());

  const engine::Group& header = *wall().header();
  EXPECT_EQ(names(header), (std::vector<std::string>{"notificationList",
                                                     "",
                                                     "nieuwereacties",
                                                     "newPostZone",
                                                     "button_nieuwepost",
                                                     "",
                                                     "",
                                                     "",
                                                     "",
                                                     "badge_1",
                                                     "badge_2",
                                                     "badge_3",
                                                     "badge_4",
                                                     "badge_5",
                                                     "badge_6",
                                                     "badge_7",
                                                     "badge_8",
                                                     "badge_9",
                                                     "badge_10",
                                                     "button_menu"}));
  EXPECT_EQ(wall().wallHeader().notificationList()->y(), -300);
  EXPECT_EQ(wall().wallHeader().notificationIcon()->y(), 10);
  EXPECT_EQ(wall().wallHeader().notificationIcon()->alpha(), 1);
  EXPECT_EQ(wall().wallHeader().newPostLabel()->y(), 11);
  EXPECT_TRUE(wall().wallHeader().newPostZone()->tapListener());
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(wall().wallHeader().badge(n)->alpha(), 0);
  // The engraved dividers: a darker line with a light one a unit to its right.
  std::vector<double> dividers;
  for (const auto& child : header.children())
    if (auto* line = dynamic_cast<const engine::LineObject*>(child.get())) {
      dividers.push_back(line->x());
      EXPECT_EQ(line->height(), 41);
    }
  EXPECT_EQ(dividers, (std::vector<double>{106, 107, 205, 206}));
  EXPECT_FALSE(screen().showsText("Je bent nog niet ingelogd..."));
  EXPECT_TRUE(wall().newPostPoll().isRunning());
}

// Signed out: the entries of the header are out of sight and take no taps, no dividers, the
// footer that leads to the sign-in screen, and page 1 loaded once with an empty session pair
// while nothing ever polls.
TEST_F(MoodwallTest, BuildsTheSignedOutFormThatLoadsOnceAndNeverPolls) {
  seedPosts(3);
  launchSignedOut();
  EXPECT_FALSE(wall().builtSignedIn());
  EXPECT_EQ(wall().wallHeader().notificationIcon()->y(), -90);
  EXPECT_EQ(wall().wallHeader().newPostLabel()->y(), -89);
  EXPECT_EQ(wall().wallHeader().newPostZone()->y(), -100);
  EXPECT_FALSE(wall().wallHeader().newPostZone()->tapListener());
  EXPECT_EQ(wall().wallHeader().badge(1)->y(), -97);
  for (const auto& child : wall().header()->children())
    EXPECT_FALSE(dynamic_cast<const engine::LineObject*>(child.get()));
  const std::vector<std::string> layers = names(wall().view());
  EXPECT_EQ(layers[layers.size() - 2], "signedOutFooter");
  EXPECT_TRUE(screen().showsText("Je bent nog niet ingelogd..."));
  const auto footer = screen().findName("button_aanmelden");
  ASSERT_TRUE(footer);
  EXPECT_EQ(footer->bounds.yMin, 570 - 57 + 13);

  loadFirstPage();
  EXPECT_EQ(feed().cards(1).size(), 3u);
  wait(3 * 60 * 1000);
  ASSERT_TRUE(person().waitForNetwork());
  const auto requests = pageRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].field("sessionid"), "");
  EXPECT_EQ(requests[0].field("uniqueuserid"), "");
  EXPECT_EQ(requests[0].fieldNames().size(), 6u);
  EXPECT_TRUE(service().requests().to("posts_reactions.php").empty());

  // A plain post asks to sign in first, and opens nothing.
  person().tap(pictureOf(0).x, pictureOf(0).y);
  ASSERT_TRUE(screen().alert());
  EXPECT_EQ(screen().alert()->title, "Aanmelden");
  EXPECT_EQ(screen().alert()->message,
            "Je moet aangemeld zijn voordat je posts kunnen bekijken en op posts kunt reageren.");
  ASSERT_TRUE(person().pressAlertButton("OK"));
  wait(1000);
  EXPECT_EQ(screen().overlay(), "");

  ASSERT_TRUE(person().tapName("button_aanmelden"));
  wait(350 + 500);
  EXPECT_EQ(screen().scene(), "profiel");
}

// The poll asks every 45 s with the values of the next page request and only slides the
// banner in when there are newer posts; it never draws them. A failed poll changes nothing.
TEST_F(MoodwallTest, PollsEvery45SecondsAndShowsTheBannerOnlyForNewPosts) {
  seedPosts(25);
  launchSignedIn();
  loadFirstPage();
  EXPECT_EQ(bannerY(), -40);
  const std::string firstCard = feed().cards(1)[0]->postId();

  wait(kPoll - 800);
  ASSERT_TRUE(person().waitForNetwork());
  wait(400);
  auto requests = pageRequests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].fieldNames(), requests[0].fieldNames());
  EXPECT_EQ(requests[1].field("first_publish_date"), serviceTime(0));
  EXPECT_EQ(requests[1].field("last_publish_date"), serviceTime(19));
  EXPECT_EQ(requests[1].field("show_posts_friends_only"), "0");
  EXPECT_EQ(bannerY(), -40) << "no newer post yet";
  EXPECT_EQ(feed().loader().image()->alpha(), 0);

  // Someone posts: the next poll slides the banner in, under the header.
  service().seed().createPost({author.id, "Net geplaatst", "", false, serviceTime(-3), 0, 0});
  wait(kPoll - 400);
  ASSERT_TRUE(person().waitForNetwork());
  wait(400);
  EXPECT_EQ(pageRequests().size(), 3u);
  EXPECT_EQ(bannerY(), 40);
  // The feed is as it was: the new post is not drawn.
  EXPECT_EQ(feed().cards(1).size(), 20u);
  EXPECT_EQ(feed().cards(1)[0]->postId(), firstCard);
  EXPECT_EQ(feed().pagesLoaded(), 1);
  EXPECT_EQ(feed().firstPublishDate(), serviceTime(0));

  // A failed poll leaves the banner where it is.
  service().faults().add("posts.php", "get_moodwall", {standin::FaultKind::EmptyBody});
  wait(kPoll);
  ASSERT_TRUE(person().waitForNetwork());
  wait(400);
  EXPECT_EQ(pageRequests().size(), 4u);
  EXPECT_EQ(bannerY(), 40);
}

// A tap on the banner slides it back and loads the wall again from the top, with the time of
// the tap and no last date; the new post comes first, and the banner stays away until a still
// newer post comes.
TEST_F(MoodwallTest, RefreshesFromTheTopWhenTheBannerIsTapped) {
  seedPosts(25);
  launchSignedIn();
  loadFirstPage();
  glideToBottom();
  ASSERT_TRUE(person().waitForNetwork());
  wait(500);
  ASSERT_EQ(feed().pagesLoaded(), 2);
  const auto fresh =
      service().seed().createPost({author.id, "Net geplaatst", "", false, serviceTime(-3), 0, 0});
  wait(kPoll);
  ASSERT_TRUE(person().waitForNetwork());
  wait(400);
  ASSERT_EQ(bannerY(), 40);

  const std::size_t asked = pageRequests().size();
  const std::string tappedAt = deviceNow();
  // Held at the service, so the emptied feed is seen before the new first page comes.
  service().faults().add("posts.php", "get_moodwall", {standin::FaultKind::Hold});
  ASSERT_TRUE(person().tapText("Er zijn nieuwe berichten, druk hier"));
  ASSERT_TRUE(person().waitForNetworkUntil(
      [this] { return service().faults().heldCount("posts.php", "get_moodwall") == 1; }));
  EXPECT_EQ(content().y(), 0);
  EXPECT_EQ(feed().pageCount(), 20);
  EXPECT_EQ(feed().pagesLoaded(), 1);
  EXPECT_EQ(feed().lastPublishDate(), "");
  EXPECT_TRUE(feed().cards(1).empty());
  EXPECT_EQ(feed().loader().image()->alpha(), 1);
  service().faults().release("posts.php", "get_moodwall");
  ASSERT_TRUE(person().waitForNetwork());
  wait(400);
  EXPECT_EQ(bannerY(), -40);
  ASSERT_EQ(pageRequests().size(), asked + 1);
  EXPECT_EQ(pageRequests().back().field("first_publish_date"), tappedAt);
  EXPECT_EQ(pageRequests().back().field("last_publish_date"), "");
  ASSERT_EQ(feed().cards(1).size(), 20u);
  EXPECT_EQ(feed().cards(1)[0]->postId(), std::to_string(fresh));
  EXPECT_EQ(feed().firstPublishDate(), serviceTime(-3));
  EXPECT_TRUE(feed().cards(2).empty());

  wait(kPoll);
  ASSERT_TRUE(person().waitForNetwork());
  wait(400);
  EXPECT_EQ(bannerY(), -40);
}

// A page answer held back while a refresh starts over is never drawn: not into the new feed's
// slot 2, nor anywhere else.
TEST_F(MoodwallTest, DropsAPageAnswerThatArrivesAfterARefresh) {
  seedPosts(25);
  launchSignedIn();
  loadFirstPage();
  service().seed().createPost({author.id, "Net geplaatst", "", false, serviceTime(-3), 0, 0});
  wait(kPoll);
  ASSERT_TRUE(person().waitForNetwork());
  wait(400);
  ASSERT_EQ(bannerY(), 40);

  service().faults().add("posts.php", "get_moodwall", {standin::FaultKind::Hold});
  glideToBottom();
  ASSERT_TRUE(person().waitForNetworkUntil(
      [this] { return service().faults().heldCount("posts.php", "get_moodwall") == 1; }));
  ASSERT_EQ(feed().pagesLoaded(), 2);

  ASSERT_TRUE(person().tapText("Er zijn nieuwe berichten, druk hier"));
  ASSERT_TRUE(person().waitForNetworkUntil([this] { return feed().cards(1).size() == 20; }));
  service().faults().release("posts.php", "get_moodwall");
  ASSERT_TRUE(person().waitForNetwork());
  wait(1000);
  EXPECT_EQ(feed().pagesLoaded(), 1);
  EXPECT_TRUE(feed().cards(2).empty());
  EXPECT_EQ(feed().cards(1).size(), 20u);
  EXPECT_EQ(feed().lastPublishDate(), serviceTime(18));
  EXPECT_TRUE(feed().scroller().isAttached());
}

// A plain post opens the post-detail overlay 400 ms after the tap, once however often it is
// tapped; an exercise post anywhere on its card and a promo card open their exercise screens.
TEST_F(MoodwallTest, OpensWhatACardStandsFor) {
  standin::PostSeed exercise{author.id, "", "", false, serviceTime(-1), 9, 0};
  service().seed().createPost(exercise);
  const auto ids = seedPosts(12);
  launchSignedIn();
  recordPostOverlays();
  loadFirstPage();

  const engine::Point plain = pictureOf(1);
  person().tap(plain.x, plain.y);
  person().tap(plain.x, plain.y);
  wait(399);
  EXPECT_EQ(screen().overlay(), "");
  wait(1);
  EXPECT_EQ(screen().overlay(), "post");
  wait(300);
  ASSERT_EQ(openedPosts.size(), 1u);
  EXPECT_EQ(openedPosts[0].at("postId"), std::to_string(ids[0]));
  EXPECT_EQ(app().nav().activePopup, mivara::ActivePopup::Post);
  harness().engine().scenes().hideOverlay();
  wait(0);
  EXPECT_EQ(screen().overlay(), "");
  EXPECT_EQ(app().nav().activePopup, mivara::ActivePopup::None);

  // The exercise post: a tap on its name, outside the picture area, opens the exercise.
  ASSERT_TRUE(person().tapText("Marieke"));
  wait(350 + 500);
  EXPECT_EQ(screen().scene(), "helpendegedachten");
  EXPECT_EQ(openedPosts.size(), 1u);
}

TEST_F(MoodwallTest, OpensTheExerciseOfThePromoCardsNumber) {
  const char* screens[] = {"ademfocus",
                           "bodyscan",
                           "countyourblessings",
                           "driepositievedingen",
                           "dwarreloefening",
                           "helpendegedachten",
                           "moodmeter",
                           "jijenderestvandewereld",
                           "metnieuweogen",
                           "zelftest",
                           "shoutbox"};
  seedPosts(12);
  launchSignedIn();
  loadFirstPage();
  const engine::Group* promo = nullptr;
  for (const auto& child : feed().slot(1)->children())
    if (child->name() == "ExercisePromoCard")
      promo = dynamic_cast<const engine::Group*>(child.get());
  ASSERT_TRUE(promo);
  auto* picture = dynamic_cast<const engine::ImageObject*>(promo->child(0).get());
  ASSERT_TRUE(picture);
  const std::string source = picture->source();
  ASSERT_EQ(source.rfind("images/oefeningen/", 0), 0u) << source;
  const int n = std::stoi(source.substr(18));
  ASSERT_TRUE(n >= 1 && n <= 11) << source;

  content().setY(-(60 + 320 * 10));
  const engine::Point middle{160, 150};
  person().tap(middle.x, middle.y);
  wait(350 + 500);
  EXPECT_EQ(screen().scene(), screens[n - 1]);
}

// A wall left within 800 ms of its build never asks for a page, and a wall that is left ends
// its poll.
TEST_F(MoodwallTest, AsksForNothingOnceItIsLeft) {
  seedPosts(25);
  launchSignedIn();  // the wall was built 500 ms ago
  harness().engine().scenes().gotoScene("prikbord");
  wait(3 * kPoll);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_TRUE(pageRequests().empty());

  app().navigation().menuLoadScene("moodwall");
  wait(350 + 500);
  loadFirstPage();
  ASSERT_EQ(pageRequests().size(), 1u);
  app().navigation().menuLoadScene("prikbord");
  wait(350 + 500);
  EXPECT_EQ(screen().scene(), "prikbord");
  wait(3 * kPoll);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(pageRequests().size(), 1u);
}

TEST_F(MoodwallTest, SendsNoPollOnceTheUserHasSignedOff) {
  seedPosts(5);
  launchSignedIn();
  loadFirstPage();
  // Signed off while the wall is still shown: the runs send nothing.
  app().session().UserLogOff();
  wait(2 * kPoll);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(pageRequests().size(), 1u);

  // The side menu's sign-off then leads to the sign-in screen, and the wall is left.
  app().navigation().menuLoadScene("profiel");
  wait(350 + 500);
  EXPECT_EQ(screen().scene(), "profiel");
  wait(2 * kPoll);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(pageRequests().size(), 1u);
}

// The poll's period on the virtual clock: none before 45 s after the build, then every 45 s.
TEST_F(MoodwallTest, PollsExactlyEvery45SecondsFromTheBuild) {
  seedPosts(5);
  launchSignedIn();  // the wall was built 500 ms ago
  wait(44999 - 500);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(pageRequests().size(), 1u) << "only the first page";
  wait(1);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(pageRequests().size(), 2u);
  wait(44999);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(pageRequests().size(), 2u);
  wait(1);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(pageRequests().size(), 3u);
}

// A poll answered after a refresh tells of the feed as it was before: the banner stays away.
TEST_F(MoodwallTest, APollAnsweredAfterARefreshBringsNoBanner) {
  seedPosts(5);
  launchSignedIn();
  loadFirstPage();
  service().seed().createPost({author.id, "Net geplaatst", "", false, serviceTime(-3), 0, 0});
  service().faults().add("posts.php", "get_moodwall", {standin::FaultKind::Hold});
  wait(kPoll - 800);
  ASSERT_TRUE(person().waitForNetworkUntil(
      [this] { return service().faults().heldCount("posts.php", "get_moodwall") == 1; }));
  feed().reloadPage();
  ASSERT_TRUE(person().waitForNetworkUntil([this] { return feed().cards(1).size() == 6; }));
  service().faults().release("posts.php", "get_moodwall");
  ASSERT_TRUE(person().waitForNetwork());
  wait(400);
  EXPECT_EQ(bannerY(), -40);
}

}  // namespace
}  // namespace mivaratest
