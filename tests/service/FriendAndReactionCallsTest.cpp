/*
 * Exercises reactions, following, friendships and the count of new events against a running
 * service. The fixture seeds three members and a post each for Sanne and Ans straight into the
 * store; the tests then act through HTTP calls with the session of the member concerned. Order
 * matters throughout: reactions are listed by recency, and asking for the new totals uses them up
 * for the next ask.
 */
#include <gtest/gtest.h>

#include "tests/service/ServiceFixture.h"

namespace standin::test {
namespace {

class Community : public ServiceFixture {
 protected:
  // The base SetUp must run first, since it creates the service that member() and seed() use. One
  // PostSeed serves both posts; just the author and text are overwritten in between, so the posts
  // are otherwise alike.
  void SetUp() override {
    ServiceFixture::SetUp();
    sanne = member("Sanne");
    petra = member("Petra");
    ans = member("Ans");
    PostSeed post;
    post.userId = sanne.id;
    post.description = "Eerste wandeling";
    sannesPost = service->seed().createPost(post);
    post.userId = ans.id;
    post.description = "Tips tegen moeheid?";
    ansPost = service->seed().createPost(post);
  }

  // Returns the parsed answer, so a caller can check either a status or an error message. The
  // flags travel as "0" or "1" text, and the three that have no parameter are fixed at "0".
  nlohmann::json react(const Member& who, std::int64_t postId, const std::string& text,
                       const std::string& like, const std::string& sterkte = "0") {
    return call("posts_reactions.php", withSession("add", who,
                                                   {{"posts_id", std::to_string(postId)},
                                                    {"description", text},
                                                    {"like", like},
                                                    {"sterkte", sterkte},
                                                    {"troost", "0"},
                                                    {"schouder", "0"},
                                                    {"prick", "0"}}));
  }

  // The form is built by hand because the friend's id goes before the session pair, where
  // withSession() would put it after. `other` is a uniqueuserid, not the numeric id.
  nlohmann::json friendCall(const std::string& action, const Member& who,
                            const std::string& other) {
    return call("friends.php", {{"action", action},
                                {"uniquefriendid", other},
                                {"sessionid", who.sessionid},
                                {"uniqueuserid", who.uniqueuserid}});
  }

  Member sanne;
  Member petra;
  Member ans;
  std::int64_t sannesPost = 0;
  std::int64_t ansPost = 0;
};

TEST_F(Community, AReactionAnswersWithTheWholeListNewestFirst) {
  // The clock is moved by hand between the two reactions, which gives them different times to be
  // ordered by.
  service->clock().setNow("2024-03-05 12:00:00");
  ASSERT_EQ(react(petra, sannesPost, "Mooi zo!", "1")["status"], "OK");
  service->clock().setNow("2024-03-05 12:05:00");
  // A reaction without text is accepted here because one flag, sterkte, is set.
  const auto reply = react(ans, sannesPost, "", "0", "1");
  ASSERT_EQ(reply["status"], "OK");
  ASSERT_EQ(reply["reactions"].size(), 2u);
  const auto& newest = reply["reactions"][0];
  EXPECT_EQ(newest["username"], "Ans");
  EXPECT_EQ(newest["added_at"], "2024-03-05 12:05:00");
  EXPECT_EQ(newest["description"], "");
  EXPECT_EQ(newest["like"], "0");
  EXPECT_EQ(newest["sterkte"], "1");
  EXPECT_EQ(reply["reactions"][1]["description"], "Mooi zo!");

  // With no text and all five flags at "0" nothing is left to store, so the call is refused with
  // this message.
  EXPECT_EQ(react(petra, sannesPost, "", "0")["message"],
            "Vul een reactie in of kies een van de icoontjes.");
}

TEST_F(Community, DetailTellsFriendshipAndFollowingAsNumbers) {
  // Asks the service anew at each use, so every check sees the state after the write before it.
  // The lambda returns by value, which copies the element out before the temporary answer is
  // destroyed.
  auto detail = [&] {
    return call("posts.php",
                withSession("get_detail", sanne, {{"id", std::to_string(ansPost)}}))["posts"][0];
  };
  EXPECT_EQ(detail()["is_friend"], 0);
  EXPECT_EQ(detail()["follow"], 0);
  EXPECT_EQ(detail()["uniqueuserid"], ans.uniqueuserid);
  ASSERT_EQ(friendCall("insertfriend", sanne, ans.uniqueuserid)["status"], "OK");
  ASSERT_EQ(call("posts.php",
                 withSession("add_follow", sanne, {{"id", std::to_string(ansPost)}}))["status"],
            "OK");
  EXPECT_EQ(detail()["is_friend"], 1);
  EXPECT_EQ(detail()["follow"], 1);
  ASSERT_EQ(call("posts.php",
                 withSession("delete_follow", sanne, {{"id", std::to_string(ansPost)}}))["status"],
            "OK");
  EXPECT_EQ(detail()["follow"], 0);
}

TEST_F(Community, NewTotalsCountOthersReactionsSinceTheLastAsk) {
  service->seed().follow(sanne.id, ansPost);
  react(petra, sannesPost, "Goed zo", "1");  // reaction + like on her own post
  react(ans, sannesPost, "", "1");           // like
  react(petra, ansPost, "Rust nemen", "0");  // on a post she follows
  react(sanne, ansPost, "Dank je", "0");     // her own: never news to her
  react(sanne, sannesPost, "", "1");

  // Petra's first call counts as one reaction and one like, and Ans's like brings the likes to 2.
  // Petra's text on the followed post gives follow 1. Sanne's own two calls add nothing, though
  // one is on her own post and one on the post she follows.
  const auto first = call("posts_reactions.php", withSession("get_new_totals", sanne));
  ASSERT_EQ(first["status"], "OK");
  EXPECT_EQ(first["reactions"], 1);
  EXPECT_EQ(first["like"], 2);
  EXPECT_EQ(first["sterkte"], 0);
  EXPECT_EQ(first["follow"], 1);
  ASSERT_EQ(first["like_info"].size(), 2u);
  // The clock is not moved in this test, so the order must hold without differing times: Ans
  // reacted after Petra and comes first.
  EXPECT_EQ(first["like_info"][0]["username"], "Ans");  // newest first
  EXPECT_EQ(first["like_info"][0]["id"], std::to_string(sannesPost));
  EXPECT_EQ(first["follow_info"][0]["username"], "Ans");  // the followed post's author
  EXPECT_EQ(first["follow_info"][0]["description"], "Tips tegen moeheid?");
  EXPECT_TRUE(first["prick_info"].empty());

  // The first ask already reported those events, so the second finds zeros although no reaction
  // was removed.
  const auto second = call("posts_reactions.php", withSession("get_new_totals", sanne));
  for (const char* count :
       {"reactions", "like", "sterkte", "troost", "prick", "schouder", "follow"}) {
    EXPECT_EQ(second[count], 0) << count;
  }

  react(petra, sannesPost, "", "0", "1");
  // Swapped exchanges numbers and text: the count 1 now arrives as "1" and the id as a number.
  // JSON comparison treats 1 and "1" as different, so these checks do test the type.
  service->setValueForms(ValueForms::Mode::Swapped);
  const auto third = call("posts_reactions.php", withSession("get_new_totals", sanne));
  EXPECT_EQ(third["sterkte"], "1");
  EXPECT_EQ(third["like"], "0");
  EXPECT_EQ(third["sterkte_info"][0]["id"], sannesPost);
}

TEST_F(Community, FriendsAreListedSearchedAddedAndRemoved) {
  member("Petronella");
  member("100%_Marie");
  // Keeps the order of the answer, so comparing the result also checks the sorting. The reply is
  // const, and indexing a const JSON object requires the key to exist: pass only answers that hold
  // a friends list.
  auto names = [](const nlohmann::json& reply) {
    std::vector<std::string> out;
    for (const auto& item : reply["friends"]) out.push_back(item["username"]);
    return out;
  };
  const auto search = [&](const std::string& text) {
    return call("friends.php", {{"action", "searchfriends"},
                                {"searchtext", text},
                                {"sessionid", sanne.sessionid},
                                {"uniqueuserid", sanne.uniqueuserid}});
  };
  EXPECT_EQ(names(search("petr")), (std::vector<std::string>{"Petra", "Petronella"}));
  EXPECT_TRUE(names(search("San")).empty());                                  // never the caller
  EXPECT_EQ(names(search("0%_")), (std::vector<std::string>{"100%_Marie"}));  // taken literally
  // Two characters are refused as too short, while the three of "San" above are accepted and
  // merely find nobody.
  EXPECT_EQ(search("ab")["status"], "ERROR");
  // Control characters are refused, NUL bytes above all: SQLite would end the pattern there.
  for (const std::string& text : {std::string(3, '\0'), std::string("Pe\0tra", 6),
                                  std::string("Pe\ttra"), std::string(3, '\x7f')}) {
    // The explicit length 6 keeps the NUL inside "Pe\0tra"; built from the literal alone, the
    // string would end after "Pe". encode() then sends that byte as %00.
    const auto answer = search(text);
    EXPECT_EQ(answer["status"], "ERROR");
    EXPECT_FALSE(answer.contains("friends"));
  }

  ASSERT_EQ(friendCall("insertfriend", sanne, petra.uniqueuserid)["status"], "OK");
  ASSERT_EQ(friendCall("insertfriend", sanne, ans.uniqueuserid)["status"], "OK");
  ASSERT_EQ(friendCall("insertfriend", sanne, ans.uniqueuserid)["status"], "OK");  // once
  const auto list = call("friends.php", withSession("getfriends", sanne));
  EXPECT_EQ(names(list), (std::vector<std::string>{"Ans", "Petra"}));
  // Petra was added first but stands second, because the list goes by name.
  EXPECT_EQ(list["friends"][1]["uniqueuserid"], petra.uniqueuserid);
  EXPECT_EQ(list["friends"][1]["profile_photo"], "");

  ASSERT_EQ(friendCall("deletefriend", sanne, ans.uniqueuserid)["status"], "OK");
  EXPECT_EQ(names(call("friends.php", withSession("getfriends", sanne))),
            (std::vector<std::string>{"Petra"}));
  // Friendship runs one way: Sanne adding Petra puts nobody on Petra's own list.
  EXPECT_TRUE(names(call("friends.php", withSession("getfriends", petra))).empty());
}

}  // namespace
}  // namespace standin::test
