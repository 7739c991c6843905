// Scratch: screenshots of the wall for a person to look at.
#include "FeedTest.h"

namespace mivaratest {
namespace {

// Takes the wall through its states, signed in and signed out, and writes a screenshot at each for
// judging by eye; nothing drawn is asserted.
TEST_F(FeedTest, Look) {
  auto ids = seedPosts(25, true);
  standin::PostSeed ex;
  ex.userId = author.id;
  ex.exerciseType = 1;
  // One step before the seeded posts' times, which places it at the top of the wall.
  ex.publishAt = serviceTime(-1);
  service().seed().createPost(ex);
  service().seed().addReaction({ids[0], reader.id, "Mooi!", true, true, false, true, false, ""});
  launchSignedIn();
  harness().host().screenshot("/tmp/feedshots/0-built.png");
  loadFirstPage();
  harness().host().screenshot("/tmp/feedshots/1-page1.png");
  content().setY(-300);
  harness().host().screenshot("/tmp/feedshots/2-flick.png");
  content().setY(0);
  glideToBottom();
  // Shot before waiting for the network, to catch page two still loading.
  wait(100);
  harness().host().screenshot("/tmp/feedshots/3-bottom-loading.png");
  ASSERT_TRUE(person().waitForNetwork());
  wait(500);
  harness().host().screenshot("/tmp/feedshots/4-page2.png");
}

TEST_F(FeedTest, LookSignedOut) {
  seedPosts(3, false);
  launchSignedOut();
  loadFirstPage();
  harness().host().screenshot("/tmp/feedshots/5-signedout.png");
}

}  // namespace
}  // namespace mivaratest
