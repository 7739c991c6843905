#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "tests/service/ServiceFixture.h"

namespace standin::test {
namespace {

// "2024-03-01 hh:mm:ss" for a number of seconds after 08:00.
std::string at(int seconds) {
  seconds += 8 * 3600;
  char text[32];
  std::snprintf(text, sizeof text, "2024-03-01 %02d:%02d:%02d", seconds / 3600, (seconds / 60) % 60,
                seconds % 60);
  return text;
}

class FeedPages : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    sanne = member("Sanne");
    petra = member("Petra");
  }

  // One post of Petra's at each given time (seconds after 08:00); returns their ids.
  std::vector<std::int64_t> postsAt(const std::vector<int>& times, bool privately = false) {
    std::vector<std::int64_t> ids;
    for (const int time : times) {
      PostSeed post;
      post.userId = petra.id;
      post.description = "post om " + at(time);
      post.privately = privately;
      post.publishAt = at(time);
      ids.push_back(service->seed().createPost(post));
    }
    return ids;
  }

  nlohmann::json page(const std::string& action, const Member& who, const std::string& last,
                      const std::string& first = kNow) {
    return call("posts.php", withSession(action, who,
                                         {{"first_publish_date", first},
                                          {"last_publish_date", last},
                                          {"show_posts_friends_only", "0"}}));
  }

  // Pages through the wall as the app does: each next page after the last post shown.
  std::vector<std::int64_t> walkWall(std::vector<std::size_t>* pageSizes = nullptr) {
    std::vector<std::int64_t> ids;
    std::string last;
    for (int guard = 0; guard < 30; ++guard) {
      const auto reply = page("get_moodwall", sanne, last);
      EXPECT_EQ(reply["status"], "OK");
      const auto& posts = reply["posts"];
      if (posts.empty()) break;
      EXPECT_LE(posts.size(), 20u);
      if (pageSizes != nullptr) pageSizes->push_back(posts.size());
      for (const auto& post : posts) ids.push_back(std::stoll(post["id"].get<std::string>()));
      last = posts.back()["publish_at"];
    }
    return ids;
  }

  Member sanne;
  Member petra;
};

TEST_F(FeedPages, PagesOfTwentyNewestFirstWithTotalsAndNewPosts) {
  std::vector<int> times;
  for (int i = 0; i < 45; ++i) times.push_back(i * 60);
  auto ids = postsAt(times);

  const auto first = page("get_moodwall", sanne, "", at(40 * 60));
  ASSERT_EQ(first["status"], "OK");
  EXPECT_EQ(first["total_posts"], 45);
  EXPECT_EQ(first["new_posts"], 4);  // the posts after minute 40
  ASSERT_EQ(first["posts"].size(), 20u);
  EXPECT_EQ(first["posts"][0]["publish_at"], at(44 * 60));
  EXPECT_EQ(first["posts"][19]["publish_at"], at(25 * 60));

  std::vector<std::size_t> sizes;
  const auto walked = walkWall(&sizes);
  EXPECT_EQ(sizes, (std::vector<std::size_t>{20, 20, 5}));
  std::reverse(ids.begin(), ids.end());
  EXPECT_EQ(walked, ids);
}

TEST_F(FeedPages, APageNeverEndsInsideASecondSoNothingIsLostOrShownTwice) {
  // Newest first, places 19 to 22 share one second, across the boundary after place 20.
  std::vector<int> times;
  for (int i = 0; i < 25; ++i) times.push_back(i < 3 ? i : (i <= 6 ? 100 : 100 + i));
  auto ids = postsAt(times);
  // Places (newest first): 18 posts at distinct times, then the four of second 100, then 3.
  std::vector<std::size_t> sizes;
  const auto walked = walkWall(&sizes);
  EXPECT_EQ(sizes, (std::vector<std::size_t>{18, 7}));
  EXPECT_EQ(std::set<std::int64_t>(walked.begin(), walked.end()).size(), walked.size());
  EXPECT_EQ(walked.size(), ids.size());
}

TEST_F(FeedPages, ASharedSecondInsideAPageAndRightAfterItStaysWhole) {
  // 20 distinct seconds, then 2 posts sharing the second right after the page boundary.
  std::vector<int> times = {0, 0};
  for (int i = 1; i <= 20; ++i) times.push_back(i);
  postsAt(times);
  std::vector<std::size_t> sizes;
  EXPECT_EQ(walkWall(&sizes).size(), 22u);
  EXPECT_EQ(sizes, (std::vector<std::size_t>{20, 2}));
}

// Posts made within one second, more than a page of them, each take a second of their own
// from then on, so the pages hand out every one exactly once; an exercise's post too.
TEST_F(FeedPages, PostsMadeInOneSecondEachTakeTheirOwnAndAllComeOnce) {
  postsAt({0, 30, 60});
  service->clock().setNow(at(30));
  for (int i = 0; i < 30; ++i) {
    const auto added = call("posts.php", withSession("add", petra,
                                                     {{"description", "snel " + std::to_string(i)},
                                                      {"image", ""},
                                                      {"privately", "0"}}));
    ASSERT_EQ(added["status"], "OK") << i;
  }
  const auto saved = call("bodyscan.php", withSession("add", petra, {{"moodwall", "1"}}));
  ASSERT_EQ(saved["status"], "OK");

  std::set<std::string> times;
  for (const auto& post : service->stored().posts()) times.insert(post.publishAt);
  EXPECT_EQ(times.size(), 34u);
  // Forward from the wanted second, past the seeded ones: 31 to 59, then 61 and 62.
  EXPECT_EQ(*times.rbegin(), at(62));
  EXPECT_TRUE(times.count(at(59)));
  const auto walked = walkWall();
  EXPECT_EQ(walked.size(), 34u);
  EXPECT_EQ(std::set<std::int64_t>(walked.begin(), walked.end()).size(), 34u);
}

TEST_F(FeedPages, WallShowsPublicPostsBoardShowsTheCallersOwn) {
  postsAt({1, 2});
  postsAt({3}, /*privately=*/true);
  PostSeed own;
  own.userId = sanne.id;
  own.description = "Van mij";
  own.publishAt = at(4);
  service->seed().createPost(own);

  EXPECT_EQ(page("get_moodwall", sanne, "")["total_posts"], 3);
  const auto petrasBoard = page("get_prikbord", petra, "");
  EXPECT_EQ(petrasBoard["total_posts"], 3);  // her private post included
  const auto sannesBoard = page("get_prikbord", sanne, "");
  ASSERT_EQ(sannesBoard["posts"].size(), 1u);
  EXPECT_EQ(sannesBoard["posts"][0]["description"], "Van mij");
}

TEST_F(FeedPages, SignedOutSeesThePublicWallButAForeignPairIsRefused) {
  postsAt({1, 2});
  postsAt({3}, true);
  const Member nobody{0, "", "", ""};
  EXPECT_EQ(page("get_moodwall", nobody, "")["total_posts"], 2);
  EXPECT_EQ(page("get_prikbord", nobody, "")["total_posts"], 0);

  const Member mixed{0, "", petra.uniqueuserid, sanne.sessionid};
  const auto refused = page("get_prikbord", mixed, "");
  EXPECT_EQ(refused["status"], "ERROR");
  EXPECT_EQ(refused["message"], SessionCheck::kRefused);
}

TEST_F(FeedPages, ValueFormsOfAPostItem) {
  postsAt({1});
  const auto given = page("get_moodwall", sanne, "")["posts"][0];
  EXPECT_EQ(given["id"], "1");
  EXPECT_EQ(given["exercise_type_id"], "0");
  EXPECT_EQ(given["sum_like"], "0");
  EXPECT_EQ(given["sum_reaction"], "0");

  service->setValueForms(ValueForms::Mode::Swapped);
  const auto swapped = page("get_moodwall", sanne, "");
  EXPECT_EQ(swapped["new_posts"], 0);  // always a number
  EXPECT_EQ(swapped["total_posts"], "1");
  EXPECT_EQ(swapped["posts"][0]["id"], 1);
  EXPECT_EQ(swapped["posts"][0]["sum_reaction"], 0);
  EXPECT_EQ(swapped["posts"][0]["exercise_type_id"], "0");  // one form only
  EXPECT_EQ(swapped["posts"][0]["sum_like"], "0");
}

}  // namespace
}  // namespace standin::test
