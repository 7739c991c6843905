/*
 * Checks that the service's calls reach stored data only for the member entitled to it. Two
 * members are set up, and the posts and the exercise result seeded here belong to one of them, so
 * the other plays the outsider. The tests send forms through call() and compare the exact refusal
 * text, because the text tells which rule refused. Several then read the store directly, to see
 * that a refused call also left nothing behind.
 */
#include <gtest/gtest.h>

#include "service/PostAccess.h"
#include "tests/service/ServiceFixture.h"

namespace standin::test {
namespace {

class Access : public ServiceFixture {
 protected:
  // This override replaces the base version, which therefore has to be called by hand, before its
  // helpers are used.
  void SetUp() override {
    ServiceFixture::SetUp();
    sanne = member("Sanne");
    petra = member("Petra");
    PostSeed post;
    post.userId = petra.id;
    post.description = "Alleen voor mij";
    post.privately = true;
    privatePost = std::to_string(service->seed().createPost(post));
    // The seed is reused, so the owner carries over from the private post; only the text and the
    // privacy flag change.
    post.description = "Voor iedereen";
    post.privately = false;
    publicPost = std::to_string(service->seed().createPost(post));
    ExerciseSeed result;
    result.userId = petra.id;
    // A result of this type is what countyourblessings.php hands back in the last test; another
    // script must not find it.
    result.type = 3;
    result.description1 = "Zon";
    petrasResult = std::to_string(service->seed().addExercise(result).resultId);
  }

  // Uses EXPECT rather than ASSERT, so a loop over many calls goes on after a failure and reports
  // the others too. The dumped reply shows which answer was wrong.
  void expectRefused(const nlohmann::json& reply, const std::string& message) {
    EXPECT_EQ(reply["status"], "ERROR") << reply.dump();
    EXPECT_EQ(reply["message"], message) << reply.dump();
  }

  Member sanne;
  Member petra;
  std::string privatePost;
  std::string publicPost;
  std::string petrasResult;
};

TEST_F(Access, EveryScriptRefusesASessionOfAnotherAccount) {
  // Petra's session sent with Sanne's id, and a made-up session.
  const std::vector<Fields> pairs = {
      {{"sessionid", petra.sessionid}, {"uniqueuserid", sanne.uniqueuserid}},
      {{"sessionid", "verzonnen"}, {"uniqueuserid", sanne.uniqueuserid}},
      {{"sessionid", ""}, {"uniqueuserid", ""}}};
  // Three pairs against ten calls make thirty refusals, spread over reading and adding.
  const std::vector<std::pair<std::string, std::string>> calls = {
      {"account.php", "userdata"},    {"account.php", "userdata_stats"},
      {"posts.php", "get_detail"},    {"posts.php", "add"},
      {"posts_reactions.php", "add"}, {"posts_reactions.php", "get_new_totals"},
      {"friends.php", "getfriends"},  {"moodmeter.php", "get"},
      {"zelftest.php", "add"},        {"countyourblessings.php", "get"}};
  for (const auto& pair : pairs) {
    for (const auto& [script, action] : calls) {
      Fields fields = {{"action", action}};
      fields.insert(fields.end(), pair.begin(), pair.end());
      // Fills in what the calls would need with a good session, including the id of an existing
      // public post. Otherwise a refusal might come from a missing field instead of the session
      // pair.
      fields.insert(fields.end(), {{"id", publicPost},
                                   {"posts_id", publicPost},
                                   {"description", "x"},
                                   {"score", "3"},
                                   {"moodwall", "1"}});
      expectRefused(call(script, fields), SessionCheck::kRefused);
    }
  }
  // Two of the three posts come from createPost in SetUp; the third was also there before the
  // calls.
  EXPECT_EQ(service->stored().posts().size(), 3u);  // nothing was added
  EXPECT_TRUE(service->stored().reactions().empty());
}

// The outsider gets the same message as for an id that doesn't exist, so the answer doesn't give
// away that the post is there. Reading, reacting and following are tried separately, as they are
// separate actions.
TEST_F(Access, AnotherMembersPrivatePostIsAsIfItDidNotExist) {
  expectRefused(call("posts.php", withSession("get_detail", sanne, {{"id", privatePost}})),
                PostAccess::kNotFound);
  expectRefused(call("posts_reactions.php",
                     withSession("add", sanne, {{"posts_id", privatePost}, {"like", "1"}})),
                PostAccess::kNotFound);
  expectRefused(call("posts.php", withSession("add_follow", sanne, {{"id", privatePost}})),
                PostAccess::kNotFound);
  EXPECT_TRUE(service->stored().reactions().empty());
  EXPECT_TRUE(service->stored().postsFollowedBy(sanne.id).empty());

  // Its author sees it; everyone sees the public one.
  EXPECT_EQ(call("posts.php", withSession("get_detail", petra, {{"id", privatePost}}))["status"],
            "OK");
  EXPECT_EQ(call("posts.php", withSession("get_detail", sanne, {{"id", publicPost}}))["status"],
            "OK");
}

TEST_F(Access, OnlyTheAuthorDeletesAPost) {
  // The public post may be known to exist, so this refusal names the real reason instead of "not
  // found".
  expectRefused(call("posts.php", withSession("delete", sanne, {{"id", publicPost}})),
                "Je kunt alleen je eigen posts verwijderen.");
  EXPECT_EQ(service->stored().posts().size(), 3u);
  EXPECT_EQ(call("posts.php", withSession("delete", petra, {{"id", publicPost}}))["status"], "OK");
  EXPECT_EQ(service->stored().posts().size(), 2u);
  // The session is the author's own, so only the id can be at fault. "1 OR 1=1" must be refused as
  // a whole and not read as the number 1, and "999" is well formed but belongs to no post.
  for (const char* bad : {"", "abc", "1 OR 1=1", "999"}) {
    expectRefused(call("posts.php", withSession("delete", petra, {{"id", bad}})),
                  PostAccess::kNotFound);
  }
}

TEST_F(Access, FriendsMustBeSomeoneElseWhoExists) {
  expectRefused(call("friends.php", {{"action", "insertfriend"},
                                     {"uniquefriendid", sanne.uniqueuserid},
                                     {"sessionid", sanne.sessionid},
                                     {"uniqueuserid", sanne.uniqueuserid}}),
                "Je kunt jezelf niet als vriend toevoegen.");
  expectRefused(call("friends.php", {{"action", "insertfriend"},
                                     {"uniquefriendid", "onbekend"},
                                     {"sessionid", sanne.sessionid},
                                     {"uniqueuserid", sanne.uniqueuserid}}),
                "Deze gebruiker bestaat niet.");
  // Neither refused request may leave a friendship behind.
  EXPECT_TRUE(service->stored().friendsOf(sanne.id).empty());
}

// Owner and script must both match. A wrong owner and a wrong script get the same message.
TEST_F(Access, AnExerciseResultIsOnlyItsOwnersAndOnlyFromItsOwnScript) {
  expectRefused(call("countyourblessings.php", withSession("get", sanne, {{"id", petrasResult}})),
                "Deze oefening is niet gevonden.");
  expectRefused(call("zelftest.php", withSession("get", petra, {{"id", petrasResult}})),
                "Deze oefening is niet gevonden.");
  // The same id with the right owner and script succeeds, which shows that the refusals above
  // weren't caused by a bad id.
  const auto own =
      call("countyourblessings.php", withSession("get", petra, {{"id", petrasResult}}));
  EXPECT_EQ(own["status"], "OK");
  EXPECT_EQ(own["description1"], "Zon");
}

}  // namespace
}  // namespace standin::test
