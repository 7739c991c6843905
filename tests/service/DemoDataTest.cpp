/*
 * Stages a like for the demo account and checks that another member gives it to that account's
 * newest post, while an empty store gives nothing to like.
 */
#include <gtest/gtest.h>

#include "service/DemoData.h"
#include "tests/service/ServiceFixture.h"

namespace standin::test {
namespace {

class DemoReaction : public ServiceFixture {};

TEST_F(DemoReaction, AnotherMemberLikesTheDemoAccountsNewestPost) {
  // Nothing to react to in an empty store.
  EXPECT_FALSE(DemoData::reactToDemoAccount(service->seed(), service->stored()));

  service->seed().inOneTransaction([&] { DemoData::seed(service->seed(), "x"); });
  const auto demo = service->stored().userByEmail(DemoData::kDemoEmail);
  ASSERT_TRUE(demo);
  // Zero stands for no post found. The loop keeps the last match, so it relies on the store
  // listing posts oldest first.
  std::int64_t newest = 0;
  for (const StoredPost& p : service->stored().posts())
    if (p.userId == demo->id) newest = p.id;
  ASSERT_NE(newest, 0);
  const std::size_t before = service->stored().reactions().size();

  ASSERT_TRUE(DemoData::reactToDemoAccount(service->seed(), service->stored()));
  const auto reactions = service->stored().reactions();
  ASSERT_EQ(reactions.size(), before + 1);
  EXPECT_EQ(reactions.back().postId, newest);
  EXPECT_NE(reactions.back().userId, demo->id);
  EXPECT_TRUE(reactions.back().like);
}

}  // namespace
}  // namespace standin::test
