// Following the reactions on a post and befriending its author from the post-detail overlay:
// the confirmations, and a change the service did not make put back and told.
#include <string>
#include <vector>

#include "PostDetailTest.h"

namespace mivaratest {
namespace {

class PostDetailFollowTest : public PostDetailTest {
 protected:
  // Both texts are in the form alertText() returns, title and message joined by " / ", so one
  // comparison covers the two.
  static constexpr const char* kFollowing =
      "Post volgen / Je wordt nu op de hoogte gehouden van reacties op deze post.";
  static constexpr const char* kNotFollowing =
      "Post volgen / Je wordt nu niet meer op de hoogte gehouden van reacties op deze post.";

  void SetUp() override {
    PostDetailTest::SetUp();
    // launchOn() starts a fresh service, so the post has to be seeded after it and before open()
    // asks for it.
    launchOn(DeviceProfiles::desktop());
    post = seedPost(author.id, "Wie loopt er mee?", "");
    open(post);
    load();
  }
  // Scrolls to an absolute position, so it can be called again from wherever the page stands: a
  // block at y 600 with topY 0 puts the page at -500 and the block at 100.
  void tapFollow() {
    scrollTo(bringUp(*page().followRow().group()));
    ASSERT_TRUE(person().tapName("followCheckbox"));
  }
  // Adds no time for fades. A test that looks at a button's alpha waits for that itself.
  void answered() {
    ASSERT_TRUE(person().waitForNetwork());
    wait(0);
  }
  // Asks the service's store and not the checkbox, so a box that shows something else than what
  // was stored is noticed.
  bool followed() {
    for (std::int64_t id : service().stored().postsFollowedBy(reader.id))
      if (id == post) return true;
    return false;
  }

  std::int64_t post = 0;
};

TEST_F(PostDetailFollowTest, FollowsAndUnfollowsWithTheTextOfTheCheckboxWhenTheAnswerComes) {
  tapFollow();
  answered();
  // The size is asserted first because the next lines index the first request.
  ASSERT_EQ(calls("posts.php", "add_follow").size(), 1u);
  EXPECT_EQ(calls("posts.php", "add_follow")[0].fieldNames(),
            (std::vector<std::string>{"action", "sessionid", "uniqueuserid", "id"}));
  EXPECT_EQ(calls("posts.php", "add_follow")[0].field("id"), std::to_string(post));
  EXPECT_EQ(alertText(), kFollowing);
  ASSERT_TRUE(person().pressAlertButton("OK"));
  EXPECT_TRUE(followed());

  // The box is ticked by now, so the same tap sends delete_follow.
  tapFollow();
  answered();
  EXPECT_EQ(calls("posts.php", "delete_follow").size(), 1u);
  EXPECT_EQ(alertText(), kNotFollowing);
  ASSERT_TRUE(person().pressAlertButton("OK"));
  EXPECT_FALSE(followed());

  // Each press sends its own request; the first answer reads the box as it stands by then.
  service().faults().add("posts.php", "add_follow", {standin::FaultKind::Hold});
  tapFollow();
  // answered() would not do here: the held request stays open, so the wait ends on a condition
  // instead.
  ASSERT_TRUE(person().waitForNetworkUntil(
      [this] { return service().faults().heldCount("posts.php", "add_follow") == 1; }));
  tapFollow();
  ASSERT_TRUE(person().waitForNetworkUntil([this] {
    // The log keeps the earlier requests: one delete_follow from the plain unfollow above plus
    // this one makes 2.
    return calls("posts.php", "delete_follow").size() == 2 && screen().alert().has_value();
  }));
  EXPECT_EQ(alertText(), kNotFollowing);
  ASSERT_TRUE(person().pressAlertButton("OK"));
  service().faults().release("posts.php", "add_follow");
  answered();
  // This is the answer to add_follow, yet it tells of not following, since the second press had
  // already unticked the box.
  EXPECT_EQ(alertText(), kNotFollowing);
}

TEST_F(PostDetailFollowTest, PutsTheCheckboxBackWhenTheServiceDidNotFollow) {
  struct Case {
    standin::FaultKind kind;
    std::string body;
    std::string said;
  };
  // A message from the service is shown as it came; without one the general text is used.
  const Case cases[] = {
      {standin::FaultKind::DropConnection, "", std::string("Fout / ") + kNotDone},
      {standin::FaultKind::EmptyBody, "", std::string("Fout / ") + kNotDone},
      {standin::FaultKind::Body, R"({"status":"ERROR","message":"Deze post is weg."})",
       "Fout / Deze post is weg."},
  };
  // Ticking goes first because the box starts unticked, and each failed try leaves it as it was
  // for the next case.
  for (bool ticking : {true, false}) {
    if (!ticking) {
      // One real follow between the passes, so that there is something to untick. It succeeds only
      // because the faults of the first pass are used up, one per tap.
      tapFollow();
      answered();
      ASSERT_TRUE(person().pressAlertButton("OK"));
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(c.said + (ticking ? ", ticking" : ", unticking"));
      standin::Fault fault{c.kind};
      fault.body = c.body;
      // The fault must be set on the action this tap will send, and before the tap.
      service().faults().add("posts.php", ticking ? "add_follow" : "delete_follow", fault);
      tapFollow();
      answered();
      EXPECT_EQ(alertText(), c.said);
      ASSERT_TRUE(person().pressAlertButton("OK"));
      // Box and store both keep the state from before the tap: off when ticking failed, on when
      // unticking failed.
      EXPECT_EQ(page().followRow().isTicked(), !ticking);
      EXPECT_EQ(followed(), !ticking);
    }
  }
}

TEST_F(PostDetailFollowTest, BefriendsTheAuthorOnceAndConfirms) {
  scrollTo(bringUp(*page().author().group()));
  ASSERT_TRUE(person().tapName("button_vriend"));
  wait(250);  // the fade of 200 ms and its last frame
  // Looked at before the test waits for the answer: the tap itself hides the button.
  EXPECT_EQ(page().author().befriendButton()->alpha(), 0);
  EXPECT_FALSE(detail().befriendingOpen());
  answered();
  const auto sent = calls("friends.php", "insertfriend");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].fieldNames(),
            (std::vector<std::string>{"action", "uniquefriendid", "sessionid", "uniqueuserid"}));
  // The friend is named by the author's uniqueuserid, not by the numeric id that the store's
  // lookups take.
  EXPECT_EQ(sent[0].field("uniquefriendid"), author.uniqueuserid);
  EXPECT_EQ(alertText(), "Vriend toegevoegd / Je hebt Marieke toegevoegd aan je vrienden.");
  ASSERT_TRUE(person().pressAlertButton("OK"));
  // Joke, befriended in launchOn(), and now Marieke.
  EXPECT_EQ(service().stored().friendsOf(reader.id).size(), 2u);
  // The hidden button takes no taps.
  ASSERT_TRUE(person().tapName("button_vriend"));
  answered();
  // Finding the hidden button by name still succeeds, so the unchanged count is what shows that
  // the tap did nothing.
  EXPECT_EQ(calls("friends.php", "insertfriend").size(), 1u);
}

TEST_F(PostDetailFollowTest, ShowsTheBefriendButtonAgainWhenBefriendingFailed) {
  scrollTo(bringUp(*page().author().group()));
  service().faults().add("friends.php", "insertfriend", {standin::FaultKind::DropConnection});
  ASSERT_TRUE(person().tapName("button_vriend"));
  answered();
  // The wait follows the answer here, since the button can only fade back in once the failure is
  // known.
  wait(250);
  EXPECT_EQ(alertText(), std::string("Fout / ") + kNotDone);
  ASSERT_TRUE(person().pressAlertButton("OK"));
  EXPECT_EQ(page().author().befriendButton()->alpha(), 1);
  EXPECT_TRUE(detail().befriendingOpen());
  // Only Joke: the dropped request stored nothing.
  EXPECT_EQ(service().stored().friendsOf(reader.id).size(), 1u);

  // The fault served the first request only, so this second try reaches the service.
  ASSERT_TRUE(person().tapName("button_vriend"));
  answered();
  EXPECT_EQ(alertText(), "Vriend toegevoegd / Je hebt Marieke toegevoegd aan je vrienden.");
  EXPECT_EQ(service().stored().friendsOf(reader.id).size(), 2u);
}

}  // namespace
}  // namespace mivaratest
