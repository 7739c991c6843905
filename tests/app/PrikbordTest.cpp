// The bulletin board: its frame and feed settings, the bar to the wall, what a tap on each
// kind of card opens, and deleting a post (the card hidden in its place, shown again when the
// service did not delete it).
#include <string>
#include <utility>
#include <vector>

#include "FeedTest.h"
#include "community/CommunityOverlay.h"
#include "community/board/PrikbordScreen.h"

namespace mivaratest {
namespace {

// An overlay that keeps the id and the parameters it was opened with.
class RecordingOverlay : public mivara::CommunityOverlay {
 public:
  // Holds copies, so a test can still compare the id and parameters after the overlay has closed.
  struct Opened {
    std::string id;
    engine::SceneParams params;
  };
  // `opened` is kept by reference and belongs to the fixture, so the list outlives each overlay
  // and collects the openings of a whole test.
  RecordingOverlay(mivara::App& app, mivara::ActivePopup popup, std::vector<Opened>& opened)
      : CommunityOverlay(app, overlayParams({.popup = popup})), opened_(opened) {}

 protected:
  void afterBuild(const engine::SceneParams& params) override {
    opened_.push_back({sceneId(), params});
  }

 private:
  std::vector<Opened>& opened_;
};

class PrikbordTest : public FeedTest {
 protected:
  static constexpr const char* kNotDeleted =
      "Fout / De post kon niet worden verwijderd, controleer je internetverbinding.";

  // `count` posts of the reader, newest first, one minute apart.
  std::vector<std::int64_t> seedOwnPosts(int count) {
    // Index i is both the place on the board and the age: ids[0] is the newest post and ids[2] the
    // one on the third card, which the delete tests rely on.
    std::vector<std::int64_t> ids;
    for (int i = 0; i < count; ++i)
      ids.push_back(service().seed().createPost(
          {reader.id, "Mijn bericht " + std::to_string(i + 1), "", false, serviceTime(i), 0, 0}));
    return ids;
  }
  void recordOverlays() {
    for (const auto& [id, popup] : {std::pair{"post", mivara::ActivePopup::Post},
                                    std::pair{"oefening", mivara::ActivePopup::Oefening}})
      harness().engine().scenes().registerScene(
          id, [this, popup] { return std::make_unique<RecordingOverlay>(app(), popup, opened); });
  }

  // Looks the board up anew on each call, because a change of scene can replace it. Don't keep the
  // reference across such a change. A missing board throws with a description of the screen
  // instead of returning null.
  mivara::PrikbordScreen& board() {
    auto* shown =
        dynamic_cast<mivara::PrikbordScreen*>(harness().engine().scenes().builtScene("prikbord"));
    if (!shown) throw std::logic_error("the board is not built: " + screen().describe());
    return *shown;
  }
  engine::Group& page() { return *board().content().group(); }
  double topY() { return app().geometry().topY; }
  // Where a card of page 1 lies on the screen: its top-left corner.
  engine::Point cardAt(std::size_t i) {
    // A card's y is counted within its slot and the slot's within the page, so the three are added
    // up. The page's own y is part of the sum, which keeps the result right after scrolling.
    const auto& card = *board().feed().cards(1)[i]->group();
    return {card.x(), board().feed().slot(1)->y() + card.y() + page().y()};
  }
  // The tap lands 272 units right of and below the card's corner. The corner is read at the moment
  // of the call, so the page may have been scrolled before.
  void tapDeleteOf(std::size_t i) {
    const engine::Point card = cardAt(i);
    person().tap(card.x + 260 + 12, card.y + 260 + 12);
  }
  // Gives title and message in the form of `kNotDeleted`, or an empty string when no alert is up.
  // The buttons are left out.
  std::string alertText() {
    const auto alert = screen().alert();
    return alert ? alert->title + " / " + alert->message : "";
  }
  std::vector<standin::LoggedRequest> deletes() {
    return service().requests().to("posts.php", "delete");
  }
  bool stored(std::int64_t id) {
    for (const auto& post : service().stored().posts())
      if (post.id == id) return true;
    return false;
  }

  std::vector<RecordingOverlay::Opened> opened;
};

class PrikbordFrameTest : public PrikbordTest,
                          public testing::WithParamInterface<engine::DeviceProfile> {};

TEST_P(PrikbordFrameTest, BuildsItsFrameAndLoadsTheUsersOwnPostsUnderTheBar) {
  freshHarness(GetParam());
  // One post more than the 20 a page holds, so the first page is full and the drag further down
  // has a second page to ask for.
  seedOwnPosts(21);
  seedPosts(2);  // someone else's: never on this board
  launchSignedIn("prikbord");
  // Read before any wait, since both page requests must carry the time of the build and not the
  // time they were sent.
  const std::string builtAt = deviceNow();
  EXPECT_EQ(app().nav().pageToGo, "prikbord");
  EXPECT_EQ(app().nav().pageTitle, "Jouw prikbord");
  std::vector<std::string> layers;
  for (const auto& child : board().view().children()) layers.push_back(child->name());
  EXPECT_EQ(layers, (std::vector<std::string>{"background", "loader", "ContentGroup", "header",
                                              "EditingShield"}));
  // The shield is the last of the layers, yet it must not listen for touches here.
  EXPECT_FALSE(board().shield()->rect()->touchListener());
  EXPECT_EQ(board().title()->alpha(), 1);
  const engine::DisplayObject& bar = *board().header()->child(0);
  EXPECT_EQ(bar.name(), "button_naarmoodwall");
  EXPECT_EQ(bar.x(), 0);
  EXPECT_EQ(bar.y(), 40);
  EXPECT_EQ(bar.width(), 320);
  EXPECT_EQ(bar.height(), 45);
  EXPECT_EQ(board().header()->child(1)->name(), "");  // the header image over the bar

  // Held at the service until the 800 ms are over, so the page is drawn now and not while
  // virtual time runs on.
  service().faults().add("posts.php", "get_prikbord", {standin::FaultKind::Hold});
  // Only virtual time passes here. The request is then waited for at the service, and its release
  // draws the cards with their fade still at the start, which the alpha check below needs.
  wait(800);
  ASSERT_TRUE(person().waitForNetworkUntil(
      [this] { return service().faults().heldCount("posts.php", "get_prikbord") == 1; }));
  service().faults().release("posts.php", "get_prikbord");
  ASSERT_TRUE(person().waitForNetwork());
  wait(0);
  const auto requests = service().requests().to("posts.php", "get_prikbord");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].fieldNames(),
            (std::vector<std::string>{"action", "sessionid", "uniqueuserid", "first_publish_date",
                                      "last_publish_date", "show_posts_friends_only"}));
  EXPECT_EQ(requests[0].field("uniqueuserid"), reader.uniqueuserid);
  EXPECT_EQ(requests[0].field("first_publish_date"), builtAt);
  EXPECT_TRUE(service().requests().to("posts.php", "get_moodwall").empty());
  ASSERT_EQ(board().feed().cards(1).size(), 20u);
  EXPECT_EQ(board().feed().cards(1)[0]->postId(), std::to_string(service().stored().posts()[0].id));

  // The first card lies at y 100, under the bar, and fades in over 400 ms.
  const auto& first = *board().feed().cards(1)[0]->group();
  // The bar runs from y 40 to 40 + 45 = 85, so a first card at 100 leaves 15 units between them.
  EXPECT_EQ(cardAt(0).y, topY() + 100);
  EXPECT_GE(cardAt(0).y, topY() + 85);
  EXPECT_LT(first.alpha(), 1);
  wait(400 + 40);  // and its last frame, at 30 frames a second
  EXPECT_EQ(first.alpha(), 1);
  // Cards follow each other at 320 units, so the second lies at topY() + 420.
  EXPECT_EQ(cardAt(1).y, topY() + 100 + 320);

  // The first date stays the time of the build for the next page.
  page().setY(board().feed().scroller().rangeBottom() + 10);
  person().drag(160, 450, 160, 150, 100);
  wait(2000);
  ASSERT_TRUE(person().waitForNetwork());
  const auto next = service().requests().to("posts.php", "get_prikbord");
  // The log still holds the first request, so two in all means that the drag sent exactly one
  // more.
  ASSERT_EQ(next.size(), 2u);
  EXPECT_EQ(next[1].field("first_publish_date"), builtAt);
  // The last date is that of the oldest post on page 1: 20 posts have the indexes 0 to 19, and the
  // 21st is still to come.
  EXPECT_EQ(next[1].field("last_publish_date"), serviceTime(19));
}

// Each index but 0 is named "Tall". A third device needs a name of its own here, because
// GoogleTest requires unique names within a suite.
INSTANTIATE_TEST_SUITE_P(Devices, PrikbordFrameTest,
                         testing::Values(DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()),
                         [](const auto& device) { return device.index == 0 ? "Desktop" : "Tall"; });

TEST_F(PrikbordTest, TheBarLeadsToTheWallAndTheStartOpensTheBoard) {
  seedOwnPosts(1);
  launchSignedIn("prikbord");
  ASSERT_TRUE(person().tapName("button_naarmoodwall"));
  wait(350 + 500);
  EXPECT_EQ(screen().scene(), "moodwall");

  // A restart with the stored account opens the board.
  harness().launch();
  ASSERT_TRUE(person().waitForNetwork());
  wait(350 + 500);
  EXPECT_EQ(screen().scene(), "prikbord");
}

// A plain post opens its detail, the results of four exercises their result overlay (with the
// result's id, the type and the time of the post), every other exercise post its exercise;
// always from the picture area alone.
TEST_F(PrikbordTest, OpensWhatEachCardStandsFor) {
  struct Case {
    int type;
    std::string opens;  // an overlay or a screen
  };
  const Case cases[] = {{0, "post"},
                        {3, "oefening"},
                        {4, "oefening"},
                        {6, "oefening"},
                        {8, "oefening"},
                        {1, "ademfocus"},
                        {2, "bodyscan"},
                        {5, "dwarreloefening"},
                        {7, "moodmeter"},
                        {9, "helpendegedachten"},
                        {10, "jijenderestvandewereld"},
                        {11, "shoutbox"}};
  launchSignedIn("prikbord");
  recordOverlays();
  // Counts down because a higher argument of serviceTime() means an older post. Type 0 gets
  // serviceTime(-1), type 3 gets serviceTime(-2), and so on, so each new post is the newest and
  // becomes card 0.
  int minute = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const std::string at = serviceTime(--minute);
    std::int64_t postId = 0;
    std::int64_t resultId = 0;
    if (c.type == 0) {
      postId = service().seed().createPost({reader.id, "Gewoon een post", "", false, at, 0, 0});
    } else {
      standin::ExerciseSeed exercise;
      exercise.userId = reader.id;
      exercise.type = c.type;
      exercise.addedAt = at;
      // Seeding an exercise yields two ids: the card carries that of the post, while the result
      // overlay is opened with that of the result. Mixing them up would fail one of the checks
      // below.
      const auto seeded = service().seed().addExercise(exercise);
      resultId = seeded.resultId;
      postId = seeded.postId;
    }
    // The board has to be built anew to show the post just seeded. From the board or an exercise
    // screen the way goes over the wall, and the second step then leads back.
    app().navigation().menuLoadScene(screen().scene() == "moodwall" ? "prikbord" : "moodwall");
    wait(350 + 500);
    if (screen().scene() != "prikbord") {
      app().navigation().menuLoadScene("prikbord");
      wait(350 + 500);
    }
    loadFirstPage();
    wait(400);
    ASSERT_EQ(board().feed().cards(1)[0]->postId(), std::to_string(postId));

    // The name is outside the picture area: nothing opens.
    const engine::Point card = cardAt(0);
    person().tap(card.x + 40, card.y + 255);
    wait(1000);
    EXPECT_EQ(screen().overlay(), "");
    EXPECT_EQ(screen().scene(), "prikbord");

    // `opened` grows over all cases, so each case compares with the count before its own tap.
    const std::size_t before = opened.size();
    person().tap(card.x + 150, card.y + 120);
    // One wait long enough for either outcome, an overlay or a change of screen, so the branches
    // below can check at once.
    wait(400 + 300 + 350 + 500);
    if (c.opens == "post" || c.opens == "oefening") {
      ASSERT_EQ(opened.size(), before + 1);
      EXPECT_EQ(opened.back().id, c.opens);
      if (c.type == 0) {
        EXPECT_EQ(opened.back().params, (engine::SceneParams{{"postId", std::to_string(postId)}}));
      } else {
        EXPECT_EQ(opened.back().params,
                  (engine::SceneParams{{"exerciseId", std::to_string(resultId)},
                                       {"soort", std::to_string(c.type)},
                                       {"datum", at}}));
      }
      // The overlay must be closed before the next case, which starts with a change of scene and
      // expects no overlay after its first tap.
      ASSERT_TRUE(person().tapName("arrowback"));
      wait(400);
      EXPECT_EQ(screen().overlay(), "");
    } else {
      EXPECT_EQ(opened.size(), before);
      EXPECT_EQ(screen().scene(), c.opens);
    }
  }
}

TEST_F(PrikbordTest, DeletesThePostOfTheThirdCardAndLeavesTheOthersInTheirPlaces) {
  const auto ids = seedOwnPosts(12);
  launchSignedIn("prikbord");
  loadFirstPage();
  wait(400);
  // Every post card has its button; the promo card in the 11th place has none.
  std::size_t buttons = 0;
  // Walks all children of the slot, the promo card included, whereas cards(1) holds the post cards
  // alone. That is why the number of buttons must equal its size.
  for (const auto& slotChild : board().feed().slot(1)->children()) {
    const auto* card = dynamic_cast<const engine::Group*>(slotChild.get());
    ASSERT_TRUE(card);
    bool hasButton = false;
    for (const auto& child : card->children())
      hasButton = hasButton || child->name() == "button_deletepost";
    EXPECT_EQ(hasButton, card->name() == "PostCard") << card->name();
    buttons += hasButton ? 1 : 0;
    if (hasButton) {
      // The button has to be the last child, so that it is drawn over the rest of the card.
      EXPECT_EQ(card->children().back()->name(), "button_deletepost");
    }
  }
  EXPECT_EQ(buttons, board().feed().cards(1).size());

  // Unscrolled, the third card starts at topY() + 100 + 2 * 320 = topY() + 740 and its button lies
  // lower still, so the page is moved up before the tap.
  page().setY(-500);
  wait(40);
  // Taken after the scroll and compared at the end: the fourth card must not move up into the gap.
  const engine::Point fourth = cardAt(3);
  const auto& third = *board().feed().cards(1)[2]->group();
  tapDeleteOf(2);
  wait(0);
  ASSERT_TRUE(screen().alert());
  EXPECT_EQ(screen().alert()->title, "Verwijderen");
  EXPECT_EQ(screen().alert()->message, "Weet je zeker dat je deze post wilt verwijderen?");
  EXPECT_EQ(screen().alert()->buttons, (std::vector<std::string>{"Ja", "Nee"}));
  ASSERT_TRUE(person().pressAlertButton("Nee"));
  wait(0);
  // Waiting for the network first makes the empty list meaningful: a request sent despite "Nee"
  // would have been logged by now.
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_TRUE(deletes().empty());
  EXPECT_EQ(third.alpha(), 1);

  tapDeleteOf(2);
  wait(0);
  ASSERT_TRUE(person().pressAlertButton("Ja"));
  wait(0);
  // Checked before the network is waited for: the card disappears on "Ja", not when the service
  // answers.
  EXPECT_EQ(third.alpha(), 0);
  ASSERT_TRUE(person().waitForNetwork());
  wait(0);
  ASSERT_EQ(deletes().size(), 1u);
  EXPECT_EQ(deletes()[0].fieldNames(),
            (std::vector<std::string>{"action", "sessionid", "uniqueuserid", "id"}));
  EXPECT_EQ(deletes()[0].field("id"), std::to_string(ids[2]));
  EXPECT_FALSE(stored(ids[2]));
  EXPECT_FALSE(screen().alert());
  EXPECT_EQ(third.alpha(), 0);
  EXPECT_EQ(cardAt(3).y, fourth.y);
  EXPECT_EQ(board().feed().cards(1)[3]->group()->alpha(), 1);
}

TEST_F(PrikbordTest, ShowsTheCardAgainWhenThePostWasNotDeleted) {
  const auto ids = seedOwnPosts(3);
  launchSignedIn("prikbord");
  loadFirstPage();
  wait(400);
  struct Case {
    standin::FaultKind kind;
    std::string body;
    std::string said;
  };
  // The first three answers carry no usable message and lead to the app's own text. In the last
  // one the service gives a reason, which is shown in its place.
  const Case cases[] = {
      {standin::FaultKind::DropConnection, "", kNotDeleted},
      {standin::FaultKind::EmptyBody, "", kNotDeleted},
      {standin::FaultKind::NonJsonBody, "", kNotDeleted},
      {standin::FaultKind::Body, R"({"status":"ERROR","message":"Dat mag niet."})",
       "Fout / Dat mag niet."},
  };
  // One card serves all cases, which works because each delete fails and the post and its card
  // stay.
  const auto& first = *board().feed().cards(1)[0]->group();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    standin::Fault fault{c.kind};
    fault.body = c.body;
    service().faults().add("posts.php", "delete", fault);
    tapDeleteOf(0);
    wait(0);
    ASSERT_TRUE(person().pressAlertButton("Ja"));
    ASSERT_TRUE(person().waitForNetwork());
    wait(0);
    EXPECT_EQ(alertText(), c.said);
    // The alert has to be answered before the next case can tap the delete button again.
    ASSERT_TRUE(person().pressAlertButton("OK"));
    EXPECT_EQ(first.alpha(), 1);
    EXPECT_TRUE(first.isVisible());
    EXPECT_TRUE(stored(ids[0]));
  }
}

TEST_F(PrikbordTest, ShowsTheFooterWhileNobodyIsSignedIn) {
  launchSignedOut("prikbord");
  EXPECT_TRUE(screen().showsText("Je bent nog niet ingelogd..."));
  std::vector<std::string> layers;
  for (const auto& child : board().view().children()) layers.push_back(child->name());
  // The footer lies directly under the topmost layer, hence the last place but one.
  EXPECT_EQ(layers[layers.size() - 2], "signedOutFooter");
  loadFirstPage();
  const auto requests = service().requests().to("posts.php", "get_prikbord");
  // The board asks for its posts without a session too, and then sends the session field empty
  // instead of leaving it out.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].field("sessionid"), "");
  ASSERT_TRUE(person().tapName("button_aanmelden"));
  wait(350 + 500);
  EXPECT_EQ(screen().scene(), "profiel");
}

}  // namespace
}  // namespace mivaratest
