// The reaction notifications in the mood wall's header: the answers of "get_new_totals"
// against the badge, the icon and the rows; the one chain of runs; a row opening its post; and
// a reaction stored by the service reaching the badge.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FeedTest.h"

namespace mivaratest {
namespace {

using mivara::NotificationList;

// Drives the notifications through the mood wall that FeedTest provides. A test queues an answer
// with answerNext, lets a run fetch it, and then reads the badge, the icon and the rows. The
// positions read by listY mean something only once a slide has ended, so helpers that can move the
// list wait kSlide before they return.
class ReactionNotificationsTest : public FeedTest {
 protected:
  // A slide of the list and the frame that ends it.
  static constexpr double kSlide = NotificationList::kSlideMs + 50;

  mivara::ReactionNotifications& notifications() { return wall().notifications(); }
  NotificationList& list() { return notifications().list(); }
  std::vector<standin::LoggedRequest> totalsRequests() {
    return service().requests().to("posts_reactions.php", "get_new_totals");
  }
  // The next totals answer, in place of the service's own.
  void answerNext(const nlohmann::json& answer) {
    // The fault replaces the body of a matching request, so it has to be queued before the run
    // that should receive it.
    service().faults().add("posts_reactions.php", "get_new_totals",
                           {.kind = standin::FaultKind::Body, .body = answer.dump()});
  }
  // A run, its answer, and the list's slide closed ended.
  void runNow() {
    // The order matters: the answer must have arrived before the slide it causes can be waited
    // out. An earlier tapIcon may have left the list open, and the next tap tests opening only if
    // the list is closed again.
    notifications().run();
    ASSERT_TRUE(person().waitForNetwork());
    wait(kSlide);
  }
  // The one badge shown, 0 for none.
  int shownBadge() {
    int shown = 0;
    for (int n = 1; n <= mivara::MoodwallHeader::kBadges; ++n) {
      // Badges are told apart by their alpha alone. A second visible one fails the test here, but
      // the loop goes on and the highest number is returned.
      if (wall().wallHeader().badge(n)->alpha() == 0) continue;
      EXPECT_EQ(shown, 0) << "two badges show";
      shown = n;
    }
    return shown;
  }
  double iconAlpha() { return wall().wallHeader().notificationIcon()->alpha(); }
  std::vector<std::string> rowTexts() {
    std::vector<std::string> out;
    for (const auto& row : list().rows()) out.push_back(row.text());
    return out;
  }
  void tapIcon() {
    const auto& icon = wall().wallHeader().notificationIcon();
    // The icon's own position is moved by the geometry's left and top edges to get the point to
    // tap; 17 and 11 move it inward from the icon's origin.
    person().tap(icon->x() + 17 + app().geometry().leftX, icon->y() + 11 + app().geometry().topY);
    wait(kSlide);
  }
  double listY() { return wall().wallHeader().notificationList()->y(); }

  // Builds n entries with the ids "1" to n as text and one shared name. They carry no
  // "description", so used as follow entries they give the wording about a photo. n is free to
  // differ from the count sent beside it.
  static nlohmann::json entries(int n, const std::string& name) {
    auto list = nlohmann::json::array();
    for (int i = 1; i <= n; ++i) list.push_back({{"id", std::to_string(i)}, {"username", name}});
    return list;
  }
};

TEST_F(ReactionNotificationsTest, ShowsTheCappedCountAndARowPerReaction) {
  launchSignedIn();
  // The launch makes a run of its own. It has to finish first, or it would use up the answer meant
  // for the first case.
  ASSERT_TRUE(person().waitForNetwork());
  struct Case {
    const char* what;
    nlohmann::json answer;
    int badge;
    std::vector<std::string> rows;
  };
  const std::string reaction = "Marieke heeft gereageerd op jouw post";
  const std::string like = "Marieke vindt een post van jou leuk";
  const std::string follow = "Er is een reactie geplaatst op een foto van \nMarieke";
  auto repeat = [](int n, const std::string& text) { return std::vector<std::string>(n, text); };
  auto join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  // The count decides, not the length of the info list: 3 likes with 4 entries give 3 rows. Badge
  // and rows are limited separately: "15" with 12 entries gives badge 10 and 10 rows, while 4 + 4
  // + 4 gives badge 10 but 12 rows. Entries without a count, or with one that is no number, give
  // nothing. Rows follow a fixed order of kinds, with reactions before likes and follow after
  // schouder, whatever the order in the answer.
  const std::vector<Case> cases = {
      {"2 reactions and 3 likes",
       {{"status", "OK"},
        {"reactions", 2},
        {"like", 3},
        {"like_info", entries(4, "Marieke")},
        {"reactions_info", entries(2, "Marieke")}},
       5,
       join({repeat(2, reaction), repeat(3, like)})},
      {"likes as the text 15",
       {{"status", "OK"}, {"like", "15"}, {"like_info", entries(12, "Marieke")}},
       10,
       repeat(10, like)},
      {"4 + 4 + 4",
       {{"status", "OK"},
        {"reactions", 4},
        {"reactions_info", entries(4, "Marieke")},
        {"like", "4"},
        {"like_info", entries(4, "Marieke")},
        {"follow", 4},
        {"follow_info", entries(4, "Marieke")}},
       10,
       join({repeat(4, reaction), repeat(4, like), repeat(4, follow)})},
      {"follow absent",
       {{"status", "OK"},
        {"troost", 1},
        {"troost_info", entries(1, "Marieke")},
        {"follow_info", entries(2, "Marieke")}},
       1,
       {"Marieke biedt je troost"}},
      {"a count that is no number",
       {{"status", "OK"}, {"sterkte", "veel"}, {"sterkte_info", entries(2, "Marieke")}},
       0,
       {}},
      {"all 0",
       {{"status", "OK"},
        {"reactions", 0},
        {"like", "0"},
        {"sterkte", 0},
        {"troost", 0},
        {"prick", 0},
        {"schouder", 0},
        {"follow", 0}},
       0,
       {}},
      {"a followed post with and without text",
       {{"status", "OK"},
        {"follow", 2},
        {"follow_info",
         {{{"id", "7"}, {"username", "Marieke"}, {"description", ""}},
          {{"id", 8}, {"username", "Marieke"}, {"description", "Mijn tuin"}}}},
        {"prick", 1},
        {"prick_info", entries(1, "Sanne")},
        {"schouder", 1},
        {"schouder_info", entries(1, "Sanne")}},
       4,
       {"Sanne heeft een bericht gepind", "Sanne heeft je een schouderklopje gegeven", follow,
        "Er is een reactie geplaatst op \n'Mijn tuin'"}},
  };
  // The cases share one launch, so each run must also replace the rows and badge left by the case
  // before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answerNext(c.answer);
    runNow();
    EXPECT_EQ(shownBadge(), c.badge);
    EXPECT_EQ(iconAlpha(), c.badge > 0 ? 1 : 0.5);
    EXPECT_EQ(rowTexts(), c.rows);
    // The list's own rows and the table that draws them are separate, so both are checked.
    EXPECT_EQ(list().table()->rowCount(), c.rows.size());
    // Without rows the icon takes no tap; with rows it opens the list.
    tapIcon();
    EXPECT_EQ(listY(), c.rows.empty() ? NotificationList::kClosedY : NotificationList::kOpenY);
  }
  // An "ERROR" answer changes nothing.
  answerNext({{"status", "OK"}, {"like", 1}, {"like_info", entries(1, "Marieke")}});
  // One like comes first, so that an untouched badge and row can be told from emptied ones after
  // the error.
  runNow();
  answerNext({{"status", "ERROR"}, {"message", "Nee"}});
  runNow();
  EXPECT_EQ(shownBadge(), 1);
  EXPECT_EQ(rowTexts(), std::vector<std::string>{like});
}

// Every row's text lies inside the visible table and its own row, in at most the two lines the
// row holds, with "…" where it still does not fit: on a phone, a tall phone and a tablet.
TEST_F(ReactionNotificationsTest, WrapsEachRowsTextInsideItsRow) {
  // Long enough to overflow two lines on each of the three devices, which the closing "…" below
  // depends on.
  const std::string post =
      "Vandaag voor het eerst weer gewandeld in het bos achter ons huis, met de hond en mijn zus";
  for (const engine::DeviceProfile& device :
       {DeviceProfiles::desktop(), DeviceProfiles::tallIPhone(), DeviceProfiles::iPad()}) {
    SCOPED_TRACE(device.model + std::to_string(device.pixelHeight));
    freshHarness(device);
    // Queued before signing in, because the launch itself makes the run that picks it up.
    answerNext({{"status", "OK"},
                {"schouder", 1},
                {"schouder_info", entries(1, "Marieke")},
                {"follow", 2},
                {"follow_info",
                 {{{"id", "7"}, {"username", "Marieke"}, {"description", ""}},
                  {{"id", "8"}, {"username", "Marieke"}, {"description", post}}}}});
    launchSignedIn();
    ASSERT_TRUE(person().waitForNetwork());
    tapIcon();
    ASSERT_EQ(listY(), NotificationList::kOpenY);
    wait(0);
    const auto& table = *list().table();
    // The table's edge is converted to content coordinates, the same system contentBounds uses for
    // the texts.
    const double tableLeft = table.localToContent({0, 0}).x;
    const double tableRight = tableLeft + table.viewWidth();
    std::map<double, std::string> byRow;  // top to bottom
    // A std::function rather than auto, because the lambda calls itself by name to descend into
    // nested groups.
    std::function<void(const engine::DisplayObject&)> visit = [&](const engine::DisplayObject& o) {
      if (o.kind() == engine::ObjectKind::Group) {
        for (const auto& child : static_cast<const engine::Group&>(o).children()) visit(*child);
        return;
      }
      if (o.kind() != engine::ObjectKind::Text) return;
      const auto& text = static_cast<const engine::TextObject&>(o);
      // Takes the text's parent as its row, so the parent's origin is the top of that row.
      const double rowTop = o.parent()->localToContent({0, 0}).y;
      const engine::Bounds b = text.contentBounds();
      SCOPED_TRACE(text.text());
      EXPECT_GE(b.xMin, tableLeft);
      EXPECT_LE(b.xMax, tableRight);
      EXPECT_GE(b.yMin, rowTop);
      EXPECT_LE(b.yMin + text.measuredHeight(), rowTop + NotificationList::kRowHeight);
      EXPECT_LE(text.layout()->lineCount(), 2);
      // Keyed by the row's top, the map sorts the texts from top to bottom however the tree is
      // visited. shownText is what remains after wrapping and cutting, unlike text().
      byRow[rowTop] = text.layout()->shownText();
    };
    visit(table);
    std::vector<std::string> shown;
    for (const auto& [top, text] : byRow) shown.push_back(text);
    // Fatal, because the lines below index three entries.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "Marieke heeft je een schouderklopje gegeven");
    // The part before the line break already fills both lines, so the name after it is dropped and
    // "…" closes the second line.
    EXPECT_EQ(shown[1], "Er is een reactie geplaatst op een foto van…");
    EXPECT_EQ(shown[2].rfind("Er is een reactie geplaatst op \n'Vandaag", 0), 0u) << shown[2];
    // "…" takes three bytes in UTF-8, hence the last three bytes.
    EXPECT_EQ(shown[2].substr(shown[2].size() - 3), "…") << shown[2];
  }
}

TEST_F(ReactionNotificationsTest, KeepsOneChainOfRunsThroughClosedOverlays) {
  launchSignedIn();
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(totalsRequests().size(), 1u);
  service().requests().clear();
  // Gives the run after the first close a row, since the icon takes no tap without one.
  answerNext({{"status", "OK"}, {"like", 1}, {"like_info", entries(1, "Marieke")}});
  double lastRun = 0;
  for (int i = 0; i < 3; ++i) {
    harness().engine().scenes().showOverlay("post", {{"postId", "1"}});
    wait(1000);
    harness().engine().scenes().hideOverlay();
    // Read before any further waiting, as the next period is counted from this close.
    lastRun = harness().clock().now();
    wait(0);
    ASSERT_TRUE(person().waitForNetwork());
    // Exactly one more request per close: closing an overlay runs at once, without waiting for the
    // period.
    EXPECT_EQ(totalsRequests().size(), static_cast<std::size_t>(i + 1));
    if (i == 0) {
      tapIcon();
      ASSERT_EQ(listY(), NotificationList::kOpenY);
    }
  }
  service().requests().clear();
  // Each close closes the list too.
  wait(kSlide);
  EXPECT_EQ(listY(), NotificationList::kClosedY);
  // The next run comes 30 s after the last close, not before.
  wait(lastRun + mivara::ReactionNotifications::kPeriodMs - 1 - harness().clock().now());
  ASSERT_TRUE(person().waitForNetwork());
  // One millisecond before the period ends nothing has been asked. A timer left over from the
  // launch or from the first two closes would be at least a second older and would have fired by
  // now.
  EXPECT_TRUE(totalsRequests().empty());
  for (int i = 1; i <= 3; ++i) {
    // The first wait adds the missing millisecond, the others a full period. Requests add up
    // across the loop, so a second chain would push the count above i.
    wait(i == 1 ? 1 : mivara::ReactionNotifications::kPeriodMs);
    ASSERT_TRUE(person().waitForNetwork());
    EXPECT_EQ(totalsRequests().size(), static_cast<std::size_t>(i));
  }
  // Leaving the wall ends the chain.
  app().navigation().menuLoadScene("vrienden");
  wait(850);
  // Cleared after the scene change, so that a request made while leaving does not count against
  // the ended chain.
  service().requests().clear();
  wait(3 * mivara::ReactionNotifications::kPeriodMs);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_TRUE(totalsRequests().empty());
}

TEST_F(ReactionNotificationsTest, ARowOpensItsPostAndClosesTheList) {
  std::vector<engine::SceneParams> opened;
  answerNext({{"status", "OK"},
              {"reactions", 1},
              {"reactions_info", {{{"id", "42"}, {"username", "Marieke"}}}}});
  launchSignedIn();
  // Takes the place of the "post" scene, so that opening it records the parameters it was given.
  harness().engine().scenes().registerScene(
      "post", [this, &opened] { return std::make_unique<RecordingOverlay>(app(), opened); });
  ASSERT_TRUE(person().waitForNetwork());
  tapIcon();
  ASSERT_EQ(listY(), NotificationList::kOpenY);
  wait(0);
  ASSERT_TRUE(list().table()->isRowRendered(0));
  ASSERT_TRUE(person().tapText("Marieke heeft gereageerd op jouw post"));
  wait(kSlide);
  EXPECT_EQ(listY(), NotificationList::kClosedY);
  // The list has already closed while the post still waits for the opener's delay. The next wait
  // covers the rest of that delay, kDelayMs less the kSlide already spent.
  EXPECT_TRUE(opened.empty());
  wait(mivara::OverlayOpener::kDelayMs - kSlide);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].at("postId"), "42");
}

TEST_F(ReactionNotificationsTest, AReactionOfAnotherUserShowsTheBadge) {
  standin::PostSeed post;
  // The post belongs to the signed-in reader and the reaction below comes from the author, so it
  // counts as one from somebody else.
  post.userId = reader.id;
  post.description = "Mijn dag";
  post.publishAt = serviceTime(5);
  const std::int64_t postId = service().seed().createPost(post);
  launchSignedIn();
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(shownBadge(), 0);
  EXPECT_EQ(iconAlpha(), 0.5);

  // Stored between two runs. Nothing changes on screen until the next run asks for the totals,
  // which one full period is sure to include.
  service().seed().addReaction({.postId = postId, .userId = author.id, .like = true});
  wait(mivara::ReactionNotifications::kPeriodMs);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(shownBadge(), 1);
  EXPECT_EQ(iconAlpha(), 1);
  EXPECT_EQ(rowTexts(), std::vector<std::string>{"Marieke vindt een post van jou leuk"});
}

TEST_F(ReactionNotificationsTest, NothingIsAskedWhileSignedOut) {
  launchSignedOut();
  wait(3 * mivara::ReactionNotifications::kPeriodMs);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_TRUE(totalsRequests().empty());
  // Beyond the absence of requests, no run may be left waiting on a timer either.
  EXPECT_FALSE(notifications().isScheduled());
}

}  // namespace
}  // namespace mivaratest
