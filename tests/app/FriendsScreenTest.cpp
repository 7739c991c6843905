// The friends screen against the stand-in service: the followed list and unfollowing, the
// search and following, the tab choices and late answers, leaving, and a follow that fails.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FeedTest.h"
#include "community/friends/FriendsScreen.h"

namespace mivaratest {
namespace {

using mivara::FriendList;
using mivara::FriendsScreen;

class FriendsScreenTest : public FeedTest {
 protected:
  // Others to follow and find, besides the author: "Anna 1" ... "Anna n".
  std::vector<standin::SeededUser> seedAnnas(int n) {
    std::vector<standin::SeededUser> users;
    for (int i = 1; i <= n; ++i) {
      const std::string name = "Anna " + std::to_string(i);
      users.push_back(service().seed().createUser(
          {name, "anna" + std::to_string(i) + "@example.nl", digest, true, "", "", ""}));
    }
    return users;
  }

  // The screen is built after the navigation delay and shown after its slide.
  static constexpr double kShownAfterBuild = 500;

  // Signed in, on the friends screen, shown 500 ms after its build (tab 1).
  void openFriends() {
    launchSignedIn();
    service().requests().clear();
    app().navigation().menuLoadScene(FriendsScreen::kId);
    wait(350 + 500);
    ASSERT_EQ(screen().scene(), FriendsScreen::kId) << screen().describe();
  }
  void loadFollowed() {
    wait(FriendsScreen::kFirstLoadMs);
    ASSERT_TRUE(person().waitForNetwork());
  }
  FriendsScreen& friends() {
    auto* shown =
        dynamic_cast<FriendsScreen*>(harness().engine().scenes().builtScene(FriendsScreen::kId));
    if (!shown) throw std::logic_error("the friends screen is not built");
    return *shown;
  }
  FriendList& list() { return *friends().list(); }
  void chooseTab(int tab) {
    friends().handleButton(tab);
    wait(200);
  }
  // Tab 2 with its field shown and `text` in it, then the search button released.
  void search(const std::string& text) {
    screen().fields().at(0)->setText(text);
    const double groupY = friends().content().y();
    person().tap(240, friends().pageY(148) + groupY);
  }
  void openSearch() {
    chooseTab(2);
    wait(FriendsScreen::kSearchboxDelayMs + FriendsScreen::kSearchboxFadeMs);
  }
  // The row's button, as a finger finds it.
  void tapButtonOf(std::size_t place) {
    const FriendList::Row& row = *list().rows().at(place);
    const double groupY = friends().content().y();
    person().tap(row.group->x() + 226, row.group->y() + 36 + groupY);
  }
  // Where each row stands relative to the top of the panel, gone rows included.
  std::vector<double> rowPlaces() {
    std::vector<double> out;
    for (const auto& row : list().rows())
      out.push_back(std::round(row->group->y() - list().panel()->y()));
    return out;
  }
  std::vector<std::string> shownNames() {
    std::vector<std::string> out;
    for (const auto& row : list().rows())
      if (!row->gone) out.push_back(row->item.username);
    return out;
  }
  std::vector<standin::LoggedRequest> friendCalls(const std::string& action) {
    return service().requests().to("friends.php", action);
  }

  // Followed members "Anna 1" ... "Anna n", each with a photo of her own.
  void seedFollowedWithPhotos(int n) {
    const auto photo = jpeg(120, 120);
    service().seed().inOneTransaction([&] {
      for (int i = 1; i <= n; ++i) {
        const std::string name = "anna" + std::to_string(i);
        service().seed().storePicture(standin::PictureKind::Profile, name + ".jpg", photo);
        const auto anna =
            service().seed().createUser({"Anna " + std::to_string(i), name + "@example.nl", digest,
                                         true, "", name + ".jpg", ""});
        service().seed().befriend(reader.id, anna.id);
      }
    });
  }
  std::size_t thumbnailTransfers(const FriendList::Row& row) {
    return downloads("/uploads/profiel/thumb_" + row.item.profile_photo).size();
  }
  static bool showsThumbnail(const FriendList::Row& row) {
    const auto& children = row.group->children();
    return std::any_of(children.begin(), children.end(),
                       [](const auto& c) { return c->name() == "friendThumbnail"; });
  }
  // Since the page stood at its top it has only moved down the rows: every row that has come
  // within reach of the view (near it now or passed on the way) has fetched its thumbnail
  // exactly once, every row in view shows it, and no row beyond has asked.
  void expectThumbnailsUpToTheNearArea() {
    const double groupY = friends().content().y();
    const auto& geometry = app().geometry();
    const double nearBottom = geometry.bottomY - groupY + FriendList::kNearMargin;
    int asked = 0, farther = 0;
    for (const auto& row : list().rows()) {
      if (row->gone) continue;
      SCOPED_TRACE(row->item.username);
      const double top = row->group->y();
      if (top > nearBottom) {
        ++farther;
        EXPECT_EQ(thumbnailTransfers(*row), 0u);
        continue;
      }
      ++asked;
      EXPECT_EQ(thumbnailTransfers(*row), 1u);
      const double shownTop = top + groupY;
      if (shownTop <= geometry.bottomY && shownTop + FriendList::kRowHeight >= geometry.topY) {
        EXPECT_TRUE(showsThumbnail(*row));
      }
    }
    EXPECT_GT(asked, 5);
    EXPECT_GT(farther, 5);
  }
};

TEST_F(FriendsScreenTest, ShowsAnEmptyPanelToSomeoneWhoFollowsNobody) {
  openFriends();
  wait(FriendsScreen::kFirstLoadMs - kShownAfterBuild - 10);
  EXPECT_FALSE(screen().indicatorShown());
  wait(10);
  EXPECT_TRUE(screen().indicatorShown());
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_FALSE(screen().indicatorShown());
  ASSERT_EQ(friendCalls("getfriends").size(), 1u);
  EXPECT_TRUE(list().rows().empty());
  EXPECT_EQ(list().panel()->height(), FriendList::kBuiltHeight);
  EXPECT_EQ(list().panel()->y(), app().geometry().topY + 140);
  EXPECT_EQ(app().nav().pageToGo, "vrienden");
  EXPECT_EQ(app().nav().pageTitle, "Vrienden");
}

TEST_F(FriendsScreenTest, SendsASearchOfThreeBytesOrMoreUntrimmed) {
  seedAnnas(1);
  openFriends();
  openSearch();
  struct Case {
    std::string text;
    bool sent;
  };
  for (const Case& c : std::vector<Case>{{"ab", false}, {"   ", true}, {"a\xC3\xA9", true}}) {
    SCOPED_TRACE(c.text);
    service().requests().clear();
    search(c.text);
    ASSERT_TRUE(person().waitForNetwork());
    const auto sent = friendCalls("searchfriends");
    if (c.sent) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].field("searchtext"), c.text);
      EXPECT_FALSE(screen().alert());
    } else {
      EXPECT_TRUE(sent.empty());
      ASSERT_TRUE(screen().alert());
      EXPECT_EQ(screen().alert()->title, "Vrienden");
      EXPECT_EQ(screen().alert()->message, "Vul eerst een zoekterm van minimaal 3 letters in");
      ASSERT_TRUE(person().pressAlertButton("Ok"));
    }
  }
  // Nobody's name holds the blanks or "aé": the nothing-found picture.
  EXPECT_TRUE(friends().nothingFound()->isVisible());
}

TEST_F(FriendsScreenTest, FollowingTheThirdAndFirstHitClosesTheGaps) {
  for (const auto& device : {DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()}) {
    SCOPED_TRACE(device.model);
    freshHarness(device);
    const auto annas = seedAnnas(4);
    openFriends();
    openSearch();
    search("Anna");
    ASSERT_TRUE(person().waitForNetwork());
    ASSERT_EQ(shownNames(), (std::vector<std::string>{"Anna 1", "Anna 2", "Anna 3", "Anna 4"}));
    EXPECT_EQ(list().panel()->height(), 4 * 70 + 20);
    EXPECT_FALSE(friends().nothingFound()->isVisible());

    tapButtonOf(2);
    ASSERT_TRUE(screen().alert());
    EXPECT_EQ(screen().alert()->message, "Je volgt nu Anna 3.");
    ASSERT_TRUE(person().pressAlertButton("Ok"));
    tapButtonOf(0);
    ASSERT_TRUE(person().pressAlertButton("Ok"));
    ASSERT_TRUE(person().waitForNetwork());

    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Anna 2", "Anna 4"}));
    // Anna 2 and Anna 4 stand in the first two places, no gap and no overlap.
    EXPECT_EQ(rowPlaces(), (std::vector<double>{10, 10, 80, 80}));
    EXPECT_EQ(list().panel()->height(), 4 * 70 + 20);
    EXPECT_EQ(service().stored().friendsOf(reader.id),
              (std::vector<std::int64_t>{annas[0].id, annas[2].id}));
  }
}

TEST_F(FriendsScreenTest, WhileTheSearchIsEditedTheFirstTapOnlyEndsEditing) {
  seedAnnas(2);
  openFriends();
  openSearch();
  // The search button works while the field still has the keyboard.
  ASSERT_TRUE(person().typeInto(0, "Anna"));
  ASSERT_TRUE(friends().isShieldArmed());
  person().tap(240, friends().pageY(148) + friends().content().y());
  ASSERT_TRUE(person().waitForNetwork());
  ASSERT_EQ(shownNames().size(), 2u);
  EXPECT_FALSE(friends().isShieldArmed());

  ASSERT_TRUE(person().typeInto(0, "x"));
  tapButtonOf(0);
  EXPECT_FALSE(screen().alert());
  EXPECT_FALSE(screen().focusedField());
  EXPECT_FALSE(friends().isShieldArmed());
  tapButtonOf(0);
  ASSERT_TRUE(screen().alert());
  EXPECT_EQ(screen().alert()->message, "Je volgt nu Anna 1.");
}

TEST_F(FriendsScreenTest, UnfollowingTheLastMovesNothingAndTheFirstMovesTheRestUp) {
  const auto annas = seedAnnas(3);
  for (const auto& a : annas) service().seed().befriend(reader.id, a.id);
  openFriends();
  loadFollowed();
  ASSERT_EQ(shownNames(), (std::vector<std::string>{"Anna 1", "Anna 2", "Anna 3"}));
  EXPECT_EQ(rowPlaces(), (std::vector<double>{10, 80, 150}));

  tapButtonOf(2);
  ASSERT_TRUE(screen().alert());
  EXPECT_EQ(screen().alert()->message, "Weet je zeker dat je Anna 3 niet meer wilt volgen?");
  ASSERT_TRUE(person().pressAlertButton("Nee"));
  EXPECT_EQ(shownNames().size(), 3u);
  tapButtonOf(2);
  ASSERT_TRUE(person().pressAlertButton("Ja"));
  EXPECT_EQ(rowPlaces(), (std::vector<double>{10, 80, 150}));

  tapButtonOf(0);
  ASSERT_TRUE(person().pressAlertButton("Ja"));
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Anna 2"}));
  EXPECT_EQ(rowPlaces(), (std::vector<double>{10, 10, 80}));
  EXPECT_EQ(service().stored().friendsOf(reader.id), (std::vector<std::int64_t>{annas[1].id}));
}

// Five hundred followed members with one profile photo: the service is asked for its thumbnail
// once, and every row in view shows it once the network is idle.
TEST_F(FriendsScreenTest, FiveHundredRowsWithOneThumbnailFetchItOnce) {
  service().seed().storePicture(standin::PictureKind::Profile, "anna.jpg", jpeg(120, 120));
  service().seed().inOneTransaction([&] {
    for (int i = 1; i <= 500; ++i) {
      const auto anna = service().seed().createUser({"Anna " + std::to_string(i),
                                                     "anna" + std::to_string(i) + "@example.nl",
                                                     digest, true, "", "anna.jpg", ""});
      service().seed().befriend(reader.id, anna.id);
    }
  });
  openFriends();
  loadFollowed();
  ASSERT_EQ(list().rows().size(), 500u);
  EXPECT_EQ(downloads("/uploads/profiel/thumb_anna.jpg").size(), 1u);
  const double groupY = friends().content().y();
  const auto& geometry = app().geometry();
  int inView = 0;
  for (const auto& row : list().rows()) {
    const double top = row->group->y() + groupY;
    if (top > geometry.bottomY || top + 70 < geometry.topY) continue;
    ++inView;
    const auto& children = row->group->children();
    EXPECT_TRUE(std::any_of(children.begin(), children.end(), [](const auto& c) {
      return c->name() == "friendThumbnail";
    })) << row->item.username;
  }
  EXPECT_GT(inView, 5);
}

// Rows far below the view wait with their thumbnails until the page brings them near; every row
// asks once, however often it comes near again.
TEST_F(FriendsScreenTest, RowsAskForTheirThumbnailsWhenThePageBringsThemNear) {
  for (const auto& device : {DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()}) {
    SCOPED_TRACE(device.model);
    freshHarness(device);
    seedFollowedWithPhotos(80);
    openFriends();
    loadFollowed();
    ASSERT_EQ(list().rows().size(), 80u);
    expectThumbnailsUpToTheNearArea();

    // Two flicks: the drags and their glides move the page over a screen height.
    const double startY = friends().content().y();
    flickUp();
    flickUp();
    ASSERT_LT(friends().content().y(), startY - FriendList::kNearMargin);
    ASSERT_TRUE(person().waitForNetwork());
    expectThumbnailsUpToTheNearArea();
    // The page at rest: following it keeps no frames coming.
    EXPECT_FALSE(harness().engine().loop().hasFrameWork());

    // Back to the top: the rows passed do not ask again.
    const std::size_t transfers = downloads("/uploads/profiel/thumb_").size();
    for (int i = 0; i < 3; ++i) {
      person().drag(160, 150, 160, 450, 100);
      wait(2000);
    }
    ASSERT_TRUE(person().waitForNetwork());
    EXPECT_EQ(friends().content().y(), startY);
    EXPECT_EQ(downloads("/uploads/profiel/thumb_").size(), transfers);
  }
}

// A row that leaves the list moves the rows after it up by one: the first that comes near by it
// asks then.
TEST_F(FriendsScreenTest, RowsMovedUpByAnUnfollowAskWhenTheyComeNear) {
  for (const auto& device : {DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()}) {
    SCOPED_TRACE(device.model);
    freshHarness(device);
    seedFollowedWithPhotos(40);
    openFriends();
    loadFollowed();
    const auto& rows = list().rows();
    const auto firstWaiting = std::find_if(rows.begin(), rows.end(), [this](const auto& row) {
      return thumbnailTransfers(*row) == 0;
    });
    ASSERT_TRUE(firstWaiting != rows.end()) << "every row has asked";
    const std::shared_ptr<FriendList::Row> waiting = *firstWaiting;

    tapButtonOf(0);
    ASSERT_TRUE(person().pressAlertButton("Ja"));
    ASSERT_TRUE(person().waitForNetwork());
    ASSERT_TRUE(rows.front()->gone);
    EXPECT_EQ(thumbnailTransfers(*waiting), 1u);
    expectThumbnailsUpToTheNearArea();
  }
}

// A glance at another app reopens the bulletin board: the question about the friends screen's
// row goes with that screen, and nothing is unfollowed.
TEST_F(FriendsScreenTest, AnUnfollowQuestionClosesWhenAResumeLeavesTheScreen) {
  const auto karin =
      service().seed().createUser({"Karin", "karin@example.nl", digest, true, "", "", ""});
  service().seed().befriend(reader.id, karin.id);
  openFriends();
  loadFollowed();
  tapButtonOf(0);
  ASSERT_TRUE(screen().alert());
  ASSERT_EQ(screen().alert()->message, "Weet je zeker dat je Karin niet meer wilt volgen?");

  harness().engine().raise(engine::AppEvent::Suspend);
  harness().engine().raise(engine::AppEvent::Resume);
  ASSERT_TRUE(person().waitForNetwork());
  wait(350 + 500 + 100);
  ASSERT_TRUE(person().waitForNetwork());
  ASSERT_EQ(screen().scene(), "prikbord");
  EXPECT_FALSE(screen().alert()) << screen().alert()->message;
  EXPECT_TRUE(friendCalls("deletefriend").empty());
  EXPECT_EQ(service().stored().friendsOf(reader.id), (std::vector<std::int64_t>{karin.id}));
}

TEST_F(FriendsScreenTest, DropsTheFollowedListOfATabLeftBehind) {
  service().seed().befriend(reader.id, author.id);
  openFriends();
  // Tab 2 within 800 ms of the build: "getfriends" is never sent.
  wait(FriendsScreen::kFirstLoadMs - kShownAfterBuild - 100);
  chooseTab(2);
  wait(2000);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_TRUE(friendCalls("getfriends").empty());

  // Back on tab 1, its answer held until the user has gone to tab 2 again.
  service().faults().add("friends.php", "getfriends", {standin::FaultKind::Hold});
  chooseTab(1);
  wait(FriendsScreen::kFirstLoadMs);
  ASSERT_TRUE(person().waitForNetworkUntil(
      [this] { return service().faults().heldCount("friends.php", "getfriends") == 1; }));
  chooseTab(2);
  service().faults().release("friends.php", "getfriends");
  ASSERT_TRUE(person().waitForNetwork());
  wait(1000);
  EXPECT_TRUE(list().rows().empty());
  EXPECT_FALSE(screen().showsText("Marieke"));
}

TEST_F(FriendsScreenTest, LeavingCancelsAPendingSearch) {
  seedAnnas(2);
  openFriends();
  openSearch();
  service().faults().add("friends.php", "searchfriends", {standin::FaultKind::Hold});
  search("Anna");
  ASSERT_TRUE(person().waitForNetworkUntil(
      [this] { return service().faults().heldCount("friends.php", "searchfriends") == 1; }));
  app().navigation().menuLoadScene("moodwall");
  wait(350 + 500);
  service().faults().release("friends.php", "searchfriends");
  ASSERT_TRUE(person().waitForNetwork());
  wait(1000);
  EXPECT_EQ(screen().scene(), "moodwall");
  EXPECT_FALSE(screen().showsText("Anna 1"));
  EXPECT_FALSE(screen().indicatorShown());
}

TEST_F(FriendsScreenTest, AFollowOrUnfollowThatFailsBringsTheRowBack) {
  struct Case {
    standin::FaultKind fault;
    bool onFollowedList;
  };
  for (const Case& c : std::vector<Case>{{standin::FaultKind::DropConnection, false},
                                         {standin::FaultKind::EmptyBody, true}}) {
    SCOPED_TRACE(c.onFollowedList ? "unfollow" : "follow");
    freshHarness();
    const auto annas = seedAnnas(3);
    if (c.onFollowedList)
      for (const auto& a : annas) service().seed().befriend(reader.id, a.id);
    openFriends();
    if (c.onFollowedList) {
      loadFollowed();
    } else {
      openSearch();
      search("Anna");
      ASSERT_TRUE(person().waitForNetwork());
    }
    const double height = list().panel()->height();
    service().faults().add("friends.php", c.onFollowedList ? "deletefriend" : "insertfriend",
                           {c.fault});
    tapButtonOf(1);
    if (c.onFollowedList) {
      ASSERT_TRUE(person().pressAlertButton("Ja"));
    } else {
      // The follow confirms at once, as ever.
      ASSERT_TRUE(screen().alert());
      EXPECT_EQ(screen().alert()->message, "Je volgt nu Anna 2.");
      ASSERT_TRUE(person().pressAlertButton("Ok"));
    }
    ASSERT_TRUE(person().waitForNetwork());
    wait(0);
    ASSERT_TRUE(screen().alert());
    EXPECT_EQ(screen().alert()->title, "Fout");
    EXPECT_EQ(screen().alert()->message, "Dat is niet gelukt, controleer je internetverbinding.");
    ASSERT_TRUE(person().pressAlertButton("Ok"));
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Anna 1", "Anna 2", "Anna 3"}));
    EXPECT_EQ(rowPlaces(), (std::vector<double>{10, 80, 150}));
    EXPECT_EQ(list().panel()->height(), height);
  }
}

}  // namespace
}  // namespace mivaratest
