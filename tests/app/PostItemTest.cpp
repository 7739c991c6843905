// Reading the entries of a feed page as the feeds compare them, and the date line of a card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "community/ExerciseType.h"
#include "community/FeedTimes.h"
#include "community/feed/FeedPage.h"
#include "community/feed/PostItem.h"

namespace mivara {
namespace {

using Kind = ReactionKind::Id;

// Feeds small JSON texts to PostItem and FeedPage and compares what they read, then checks the
// date texts and the exercise lookups on plain values. json() is the way in for the reading tests:
// a text that does not parse marks the test as failed and yields a default value, so the test
// still runs on. Most tests walk a table of cases, and a trace or message names the case that
// failed. They share no state, so their order does not matter.
engine::JsonValue json(const std::string& text) {
  auto value = engine::JsonValue::parse(text);
  // ADD_FAILURE and not an ASSERT, because a gtest ASSERT returns without a value and cannot stand
  // in a function that returns one.
  if (!value) ADD_FAILURE() << "not JSON: " << text;
  return value.value_or(engine::JsonValue());
}

TEST(PostItemTest, ReadsAnEntryAsTheFeedsUseIt) {
  const PostItem item = PostItem::read(json(R"({"id": 16, "username": "Marieke",
      "publish_at": "2024-05-01 12:00:00", "description": "Zon!", "image": "foto.jpg",
      "profile_photo": "marieke.jpg", "exercise_type_id": "3", "exercise_id": "77",
      "sum_like": "2", "sum_sterkte": "0", "sum_reaction": 1})"));
  EXPECT_EQ(item.id, "16");  // a number is passed on as its digits
  EXPECT_EQ(item.username, "Marieke");
  EXPECT_EQ(item.publishAt, "2024-05-01 12:00:00");
  EXPECT_EQ(item.description, "Zon!");
  EXPECT_EQ(item.image, "foto.jpg");
  EXPECT_TRUE(item.hasPhoto());
  EXPECT_EQ(item.profilePhoto, "marieke.jpg");
  EXPECT_EQ(item.exerciseType, 3);
  EXPECT_EQ(item.exerciseId, "77");
  // sum_sterkte is the text "0" and the other three counters are absent, so two icons remain. The
  // reaction counter counts as a number too.
  EXPECT_EQ(item.icons, (std::vector<Kind>{Kind::Like, Kind::Reaction}));
}

// The five kinds test their counter's text against "0"; the text reaction's counter may also
// be the number 0. Absent means none.
TEST(PostItemTest, ShowsAnIconForEveryCounterThatIsNotZero) {
  struct Case {
    const char* counter;  // JSON of the value, or nullptr for absent
    bool likeShows;
    bool reactionShows;
  };
  // The number 0 is not the text "0", so it shows a like but no reaction, and 0.0 does the same.
  // An empty text differs from "0" and shows both, while null counts as absent.
  const Case cases[] = {
      {nullptr, false, false}, {R"("0")", false, false}, {"0", true, false},
      {R"("3")", true, true},  {"3", true, true},        {R"("")", true, true},
      {"null", false, false},  {"0.0", true, false},
  };
  for (const Case& c : cases) {
    // A std::string must not be built from a null pointer, so the absent case gets an empty text,
    // which the "{}" branches below leave unused.
    const std::string value = c.counter ? c.counter : "";
    SCOPED_TRACE(c.counter ? c.counter : "absent");
    const std::string like = c.counter ? R"({"sum_like": )" + value + "}" : "{}";
    const std::string reaction = c.counter ? R"({"sum_reaction": )" + value + "}" : "{}";
    // Each object holds one counter at most, so any icon at all must be the one under test.
    EXPECT_EQ(!PostItem::read(json(like)).icons.empty(), c.likeShows);
    EXPECT_EQ(!PostItem::read(json(reaction)).icons.empty(), c.reactionShows);
  }
}

TEST(PostItemTest, PacksTheIconsInTheCardOrderFromTheRight) {
  // The keys stand in the reverse of the expected order, which shows that the order comes from the
  // reader and not from the JSON.
  const PostItem item = PostItem::read(json(R"({"sum_reaction": "1", "sum_prick": "1",
      "sum_schouder": "1", "sum_troost": "1", "sum_sterkte": "1", "sum_like": "1"})"));
  EXPECT_EQ(item.icons, (std::vector<Kind>{Kind::Like, Kind::Sterkte, Kind::Troost, Kind::Schouder,
                                           Kind::Prick, Kind::Reaction}));
}

// Only the texts "0" to "11" pick an exercise; anything else is a plain post, so no value from
// the service reaches a picture name or a screen id outside the list.
TEST(PostItemTest, TakesOnlyTheListedExerciseTypes) {
  struct Case {
    const char* value;
    int type;
  };
  // The match is on the exact text: "01" and the number 1 both give 0, though "1" gives 1. A
  // refused value and a real "0" look the same afterwards.
  const Case cases[] = {{R"("0")", 0}, {R"("1")", 1},    {R"("11")", 11}, {R"("12")", 0},
                        {"1", 0},      {"0", 0},         {R"("01")", 0},  {R"("-1")", 0},
                        {R"("")", 0},  {R"("../1")", 0}, {"null", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(
        PostItem::read(json(std::string(R"({"exercise_type_id": )") + c.value + "}")).exerciseType,
        c.type);
  }
  EXPECT_EQ(PostItem::read(json("{}")).exerciseType, 0);
}

// A picture name that is not one plain file name counts as no photo: nothing is ever fetched
// for it, and it never becomes a path.
TEST(PostItemTest, TakesOnlyPlainPictureNames) {
  // With the two characters of the prefix this makes 201.
  const std::string tooLong(199, 'a');  // "m_" + it passes the limit of a file name
  // A parent folder, a slash, a leading dot, a space, nothing at all and a percent sign. The names
  // are pasted into the JSON unescaped, so a new one may hold no quote or backslash.
  const char* hostile[] = {"../geheim.jpg", "a/b.jpg", ".verborgen.jpg", "foto jpg", "", "%2e.jpg"};
  for (const char* name : hostile) {
    SCOPED_TRACE(name);
    // The same name goes into both picture fields, so the post's image and the profile photo are
    // held to the same rule.
    const PostItem item = PostItem::read(
        json(std::string(R"({"image": ")") + name + R"(", "profile_photo": ")" + name + R"("})"));
    EXPECT_EQ(item.image, "");
    EXPECT_FALSE(item.hasPhoto());
    EXPECT_EQ(item.profilePhoto, "");
  }
  EXPECT_EQ(PostItem::read(json(R"({"image": ")" + tooLong + R"("})")).image, "");
  // A number is read as its digits, and a name needs no extension to pass.
  EXPECT_EQ(PostItem::read(json(R"({"image": 12})")).image, "12");
}

// An entry that is no object is not skipped: it still takes its place in the page, as an item with
// empty fields.
TEST(PostItemTest, ReadsAnyEntryWithoutFailing) {
  for (const char* entry : {"{}", "[]", "12", R"("tekst")", "null"}) {
    SCOPED_TRACE(entry);
    auto page = FeedPage::read(json(std::string(R"({"posts": [)") + entry + "]}"));
    ASSERT_EQ(page.posts.size(), 1u);
    EXPECT_EQ(page.posts[0].id, "");
    EXPECT_EQ(page.posts[0].exerciseType, 0);
    EXPECT_TRUE(page.posts[0].icons.empty());
  }
}

TEST(FeedPageReadingTest, CountsPagesFromTheTotalInEitherForm) {
  struct Case {
    const char* total;
    long long posts;
    int pages;
  };
  // A page holds 20 posts and a started page counts: 20 posts give 1 page, 21 give 2. The total
  // may be a number or its text, and what is not a whole number reads as 0. A negative total is
  // kept as it came but has no pages.
  const Case cases[] = {
      {"0", 0, 0},        {"1", 1, 1},        {"20", 20, 1}, {"21", 21, 2}, {R"("400")", 400, 20},
      {"1000", 1000, 50}, {R"("abc")", 0, 0}, {"-5", -5, 0}, {"2.5", 0, 0}, {"null", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    const FeedPage page = FeedPage::read(json(std::string(R"({"total_posts": )") + c.total + "}"));
    EXPECT_EQ(page.totalPosts, c.posts);
    EXPECT_EQ(page.pages(), c.pages);
  }
  EXPECT_EQ(FeedPage::read(json("{}")).pages(), 0);
}

TEST(FeedPageReadingTest, TakesNewPostsOnlyAsANumberAndAtMostAPageOfPosts) {
  EXPECT_TRUE(FeedPage::read(json(R"({"new_posts": 2})")).hasNewPosts());
  EXPECT_FALSE(FeedPage::read(json(R"({"new_posts": 0})")).hasNewPosts());
  // Stricter than total_posts, which does accept a number written as text.
  EXPECT_FALSE(FeedPage::read(json(R"({"new_posts": "2"})")).hasNewPosts());
  EXPECT_FALSE(FeedPage::read(json("{}")).hasNewPosts());

  std::string posts;
  // Builds 25 entries with ids 0 to 24, with a comma before each but the first.
  for (int i = 0; i < 25; ++i)
    posts += std::string(i ? "," : "") + R"({"id": )" + std::to_string(i) + "}";
  const FeedPage page = FeedPage::read(json(R"({"posts": [)" + posts + "]}"));
  ASSERT_EQ(page.posts.size(), 20u);
  // The first 20 are kept in their order, so the last id is 19 and the ids 20 to 24 are dropped.
  EXPECT_EQ(page.posts.back().id, "19");
  // A value that is not a list gives no posts.
  EXPECT_TRUE(FeedPage::read(json(R"({"posts": "geen"})")).posts.empty());
}

TEST(FeedTimesTest, WritesTheDateLineOrShowsTheTextAsItCame) {
  struct Case {
    const char* publishAt;
    const char* line;
  };
  // Seconds are dropped and may be missing. The texts from "gisteren" on lack a part, have an
  // empty month or hold a second space; these come back unchanged instead of half converted.
  const Case cases[] = {
      {"2024-03-05 09:07:44", "05-03-2024 om 09:07 uur"},
      {"2024-12-31 23:59:00", "31-12-2024 om 23:59 uur"},
      {"2024-03-05 09:07", "05-03-2024 om 09:07 uur"},
      {"gisteren", "gisteren"},
      {"2024-03-05", "2024-03-05"},
      {"2024-03 09:07:44", "2024-03 09:07:44"},
      {"2024--05 09:07:44", "2024--05 09:07:44"},
      {"2024-03-05  09:07:44", "2024-03-05  09:07:44"},
      {"2024-03-05 09", "2024-03-05 09"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(dateLine(c.publishAt), c.line) << c.publishAt;
}

TEST(FeedTimesTest, WritesTheLocalTimeAsTheServiceDoes) {
  // Parts under ten are padded with a zero, which gives the same form dateLine() reads.
  EXPECT_EQ(publishTimestamp({2024, 3, 5, 9, 7, 4}), "2024-03-05 09:07:04");
  EXPECT_EQ(publishTimestamp({2024, 12, 31, 23, 59, 59}), "2024-12-31 23:59:59");
}

TEST(ExerciseTypeTest, LeadsTypesAndPromoNumbersToTheirScreens) {
  struct Case {
    int type;
    const char* screen;
    int promo;
  };
  // Type and promo number differ for four exercises: types 6, 8, 9 and 10 have promo numbers 9,
  // 10, 6 and 8. Mixing them up would open another screen, as 6 is "metnieuweogen" by type but
  // "helpendegedachten" by promo number.
  const Case cases[] = {{1, "ademfocus", 1},          {2, "bodyscan", 2},
                        {3, "countyourblessings", 3}, {4, "driepositievedingen", 4},
                        {5, "dwarreloefening", 5},    {6, "metnieuweogen", 9},
                        {7, "moodmeter", 7},          {8, "zelftest", 10},
                        {9, "helpendegedachten", 6},  {10, "jijenderestvandewereld", 8},
                        {11, "shoutbox", 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    const auto byType = ExerciseType::byType(c.type);
    ASSERT_TRUE(byType);
    EXPECT_EQ(byType->screenId, c.screen);
    EXPECT_EQ(byType->promoNumber, c.promo);
    // The card picture is numbered by type, so type 6 uses 6.png and not 9.png.
    EXPECT_EQ(byType->cardPicture(),
              "images/oefeningen_gedaan_groot/" + std::to_string(c.type) + ".png");
    // The way back from the promo number has to end at the same screen.
    const auto byPromo = ExerciseType::byPromoNumber(c.promo);
    ASSERT_TRUE(byPromo);
    EXPECT_EQ(byPromo->screenId, c.screen);
  }
  // Both numberings run from 1 to 11. Type 0, which PostItem gives a plain post, therefore leads
  // to no exercise.
  for (int outside : {0, 12, -1}) {
    EXPECT_FALSE(ExerciseType::byType(outside));
    EXPECT_FALSE(ExerciseType::byPromoNumber(outside));
  }
  EXPECT_EQ(ExerciseType::promoPicture(7), "images/oefeningen/7.png");
}

}  // namespace
}  // namespace mivara
