/*
 * Saves exercises through their own scripts and reads them back through the feeds, the scripts'
 * get action and the store. A save becomes a post with an exercise type; the member's own board
 * counts it either way, the public wall only when it was shared. To read a single result back, a
 * test takes exercise_id from a board post and sends it as id. The saves run as one member, made
 * anew for each test.
 */
#include <gtest/gtest.h>

#include "tests/service/ServiceFixture.h"

namespace standin::test {
namespace {

class ExerciseCalls : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    sanne = member("Sanne");
  }

  // An empty last_publish_date asks for the first page, so the newest posts come back along with
  // the totals.
  nlohmann::json feed(const std::string& action) {
    return call("posts.php", withSession(action, sanne,
                                         {{"first_publish_date", kNow},
                                          {"last_publish_date", ""},
                                          {"show_posts_friends_only", "0"}}));
  }

  Member sanne;
};

// One save and what it must lead to. onWall is the expected outcome and is not sent: it goes with
// moodwall 1 in the fields, while a save that sends privately 1, or no choice at all, is expected
// to stay private.
struct SaveCase {
  const char* script;
  int type;
  Fields fields;  // after the session pair, in the app's order
  bool onWall;
};

TEST_F(ExerciseCalls, EverySaveBecomesAnExercisePostOfItsType) {
  const std::vector<SaveCase> cases = {
      {"ademfocus.php", 1, {{"moodwall", "1"}}, true},
      {"bodyscan.php", 2, {{"moodwall", "0"}}, false},
      {"countyourblessings.php",
       3,
       {{"description1", "a"}, {"description2", "b"}, {"description3", "c"}, {"moodwall", "1"}},
       true},
      {"driepositievedingen.php",
       4,
       {{"description1", "a"}, {"description2", ""}, {"description3", ""}, {"moodwall", "0"}},
       false},
      {"dwarreloefening.php", 5, {{"moodwall", "0"}}, false},
      {"metnieuweogen.php", 6, {{"description", "Licht"}, {"image", ""}, {"moodwall", "1"}}, true},
      {"moodmeter.php", 7, {{"moodwall", "1"}, {"score", "6"}, {"description", "Rustig"}}, true},
      {"zelftest.php", 8, {{"score", "12"}, {"moodwall", "0"}}, false},
      {"helpendegedachten.php", 9, {{"moodwall", "1"}}, true},
      {"jijendewereld.php",
       10,
       {{"description", "Ik ben niet alleen."}, {"privately", "1"}},
       false},
      {"ditmoetikevenkwijt.php", 11, {}, false},
  };
  int onWall = 0;
  // The store starts empty and gains one post per pass, so back() is the post just saved.
  for (const auto& c : cases) {
    const auto reply = call(c.script, withSession("add", sanne, c.fields));
    EXPECT_EQ(reply["status"], "OK") << c.script << " " << reply.dump();
    const auto posts = service->stored().posts();
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(posts.back().exerciseType, c.type) << c.script;
    EXPECT_EQ(posts.back().privately, !c.onWall) << c.script;
    EXPECT_EQ(posts.back().image, "") << c.script;
    onWall += c.onWall ? 1 : 0;
  }
  // The board counts all eleven saves, private ones included; the wall counts the five marked
  // onWall.
  EXPECT_EQ(feed("get_prikbord")["total_posts"], static_cast<int>(cases.size()));
  const auto wall = feed("get_moodwall");
  EXPECT_EQ(wall["total_posts"], onWall);
  // Index 9 is the tenth save, jijendewereld.php: its text is stored although the post is private.
  EXPECT_EQ(service->stored().posts()[9].description, "Ik ben niet alleen.");
}

TEST_F(ExerciseCalls, RefusesScoresOutsideTheirScale) {
  // 0 and 11 are numbers beyond the scale; the empty text and the word must be refused too, not
  // read as some number.
  for (const char* score : {"0", "11", "", "zes"}) {
    EXPECT_EQ(
        call("moodmeter.php",
             withSession("add", sanne,
                         {{"moodwall", "0"}, {"score", score}, {"description", ""}}))["status"],
        "ERROR")
        << score;
  }
  EXPECT_EQ(call("zelftest.php",
                 withSession("add", sanne, {{"score", "61"}, {"moodwall", "0"}}))["status"],
            "ERROR");
  EXPECT_TRUE(service->stored().posts().empty());
}

TEST_F(ExerciseCalls, GetGivesBackTheFieldsOfItsType) {
  ASSERT_EQ(call("driepositievedingen.php", withSession("add", sanne,
                                                        {{"description1", "Thee"},
                                                         {"description2", "Zon"},
                                                         {"description3", "Bram"},
                                                         {"moodwall", "0"}}))["status"],
            "OK");
  ASSERT_EQ(call("metnieuweogen.php", {{"action", "add"},
                                       {"uniqueuserid", sanne.uniqueuserid},
                                       {"sessionid", sanne.sessionid},
                                       {"description", "Licht"},
                                       {"image", "metnieuweogen_1_a.jpg"},
                                       {"moodwall", "0"}})["status"],
            "OK");
  ASSERT_EQ(call("zelftest.php",
                 withSession("add", sanne, {{"score", "16"}, {"moodwall", "0"}}))["status"],
            "OK");

  // The board's card hands `exercise_id` to the overlay, which sends it back as `id`.
  const auto board = feed("get_prikbord")["posts"];
  // The board lists newest first, the reverse of the saves: index 0 is the self-test, 1 the photo
  // and 2 the three descriptions.
  ASSERT_EQ(board.size(), 3u);
  // Within this test the lambda hides the fixture's own get, which fetches a page by path.
  auto get = [&](const char* script, const nlohmann::json& post) {
    return call(script, withSession("get", sanne, {{"id", post["exercise_id"]}}));
  };
  const auto selfTest = get("zelftest.php", board[0]);
  EXPECT_EQ(selfTest["score"], 16);
  const auto photo = get("metnieuweogen.php", board[1]);
  EXPECT_EQ(photo["description"], "Licht");
  // The picture's served name, a random one: the result is its author's alone.
  const std::string served = photo["image"];
  EXPECT_NE(served, "metnieuweogen_1_a.jpg");
  EXPECT_TRUE(PictureStore::isPlainName(served)) << served;
  const auto writing = get("driepositievedingen.php", board[2]);
  EXPECT_EQ(writing["description1"], "Thee");
  EXPECT_EQ(writing["description3"], "Bram");

  // Only the JSON form changes: the stored 16 came back as a number above and now comes as text.
  // The switch must follow the earlier read, which expects the number.
  service->setValueForms(ValueForms::Mode::Swapped);
  EXPECT_EQ(get("zelftest.php", board[0])["score"], "16");
}

TEST_F(ExerciseCalls, MoodHistoryIsNewestFirstWithTheDateAlone) {
  const std::vector<std::pair<const char*, const char*>> entries = {
      {"2024-03-01 09:00:00", "4"}, {"2024-03-03 21:30:00", "7"}, {"2024-03-05 12:00:00", "9"}};
  // The clock is set before each save because the save takes its time from it. Entries go in
  // oldest first, so the history has to turn them round: the 9, saved last, becomes item 0.
  for (const auto& [time, score] : entries) {
    service->clock().setNow(time);
    ASSERT_EQ(
        call("moodmeter.php",
             withSession("add", sanne,
                         {{"moodwall", "0"}, {"score", score}, {"description", "dag"}}))["status"],
        "OK");
  }
  const auto history = call("moodmeter.php", withSession("get", sanne));
  ASSERT_EQ(history["status"], "OK");
  ASSERT_EQ(history["items"].size(), 3u);
  EXPECT_EQ(history["items"][0]["added_at"], "2024-03-05");
  EXPECT_EQ(history["items"][0]["score"], 9);
  EXPECT_EQ(history["items"][2]["added_at"], "2024-03-01");
  EXPECT_EQ(history["items"][2]["description"], "dag");
}

}  // namespace
}  // namespace standin::test
