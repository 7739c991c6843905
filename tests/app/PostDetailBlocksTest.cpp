// Where the post-detail overlay puts its blocks for every kind of post (a photo or not, a text
// or not, the reader's own post, a friend's or a stranger's, followed or not), what it hides,
// what it asks for and fetches when it loads, and what an answer without a post shows.
#include <filesystem>
#include <string>
#include <vector>

#include "PostDetailTest.h"

namespace mivaratest {
namespace {

enum class Author { Own, Stranger, Friend };

struct BlockCase {
  bool photo;
  bool text;
  Author author;
  bool followed;
};

std::string describe(const BlockCase& c) {
  const char* who[] = {"own", "stranger", "friend"};
  return std::string(c.photo ? "photo" : "no photo") + ", " + (c.text ? "text" : "no text") + ", " +
         who[static_cast<int>(c.author)] + ", " + (c.followed ? "followed" : "not followed");
}

class PostDetailBlocksTest : public PostDetailTest,
                             public testing::WithParamInterface<engine::DeviceProfile> {};

TEST_P(PostDetailBlocksTest, PlacesAndShowsTheBlocksForEveryKindOfPost) {
  launchOn(GetParam());
  // Heights of the blocks as the layout draws them.
  constexpr double kAuthorHeight = 128;
  constexpr double kFormHeight = 203;
  constexpr double kFollowRowHeight = 23;

  std::vector<BlockCase> cases;
  for (bool photo : {true, false})
    for (bool text : {true, false})
      for (Author who : {Author::Own, Author::Stranger, Author::Friend})
        for (bool followed : {false, true}) cases.push_back({photo, text, who, followed});

  int n = 0;
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(describe(c));
    const std::int64_t userId = c.author == Author::Own      ? reader.id
                                : c.author == Author::Friend ? joke.id
                                                             : author.id;
    const std::string image = c.photo ? "detail" + std::to_string(++n) + ".jpg" : "";
    const std::int64_t id = seedPost(userId, c.text ? "Vandaag was een goede dag." : "", image);
    if (c.followed) service().seed().follow(reader.id, id);
    const std::size_t asked = calls("posts.php", "get_detail").size();

    open(id);
    load();
    ASSERT_TRUE(detail().isLoaded());
    const auto requests = calls("posts.php", "get_detail");
    ASSERT_EQ(requests.size(), asked + 1);
    EXPECT_EQ(requests.back().fieldNames(),
              (std::vector<std::string>{"action", "sessionid", "uniqueuserid", "id"}));
    EXPECT_EQ(requests.back().field("id"), std::to_string(id));

    mivara::PostDetailPage& blocks = page();
    EXPECT_EQ(blocks.photo().group()->alpha(), c.photo ? 1 : 0);
    EXPECT_EQ(blocks.photo().group()->y(), topY() + 60);
    EXPECT_EQ(blocks.photo().showsPhoto(), c.photo);
    EXPECT_EQ(blocks.text().group()->alpha(), c.text ? 1 : 0);
    const double textY = blocks.text().group()->y();
    if (c.text) {
      EXPECT_EQ(textY, topY() + (c.photo ? 355 : 60));
    }
    const double authorY = blocks.author().group()->y();
    EXPECT_EQ(authorY, c.text ? textY + blocks.text().height() + 20 : topY() + 355);
    EXPECT_EQ(blocks.author().group()->alpha(), 1);
    const double formY = blocks.form().group()->y();
    EXPECT_EQ(formY, authorY + kAuthorHeight + 20);
    EXPECT_EQ(blocks.form().group()->alpha(), 1);
    const bool own = c.author == Author::Own;
    EXPECT_EQ(blocks.followRow().group()->alpha(), own ? 0 : 1);
    double reactionsY = formY + kFormHeight + 20;
    if (!own) {
      EXPECT_EQ(blocks.followRow().group()->y(), reactionsY);
      reactionsY += kFollowRowHeight + 20;
    }
    EXPECT_EQ(blocks.reactions().group()->y(), reactionsY);
    EXPECT_EQ(blocks.reactions().box()->height(), 120);
    EXPECT_EQ(blocks.followRow().isTicked(), c.followed);
    const bool befriendable = c.author == Author::Stranger;
    EXPECT_EQ(detail().befriendingOpen(), befriendable);
    EXPECT_EQ(blocks.author().befriendButton()->alpha(), befriendable ? 1 : 0);
    EXPECT_EQ(detail().reactionBox().relYholder, formY + 90);
    EXPECT_EQ(detail().reactionBox().yOrigineel, formY + 90);

    // Loading asks for nothing but the detail and its pictures.
    EXPECT_TRUE(calls("posts.php", "add_follow").empty());
    EXPECT_TRUE(calls("posts.php", "delete_follow").empty());
    const auto& temporary = harness().temporaryDir();
    EXPECT_EQ(std::filesystem::exists(temporary / ("sq_" + image)), c.photo);
    const bool authorPhoto = c.author != Author::Own;
    EXPECT_EQ(blocks.author().showsPhoto(), authorPhoto);
    if (authorPhoto) {
      EXPECT_TRUE(std::filesystem::exists(
          temporary / (c.author == Author::Friend ? "joke.jpg" : "marieke.jpg")));
    }
    EXPECT_FALSE(screen().alert());
    close();
    EXPECT_TRUE(overlayFields().empty());
    EXPECT_TRUE(app().activeTextBoxes().empty());
  }
  EXPECT_EQ(service().requests().to("uploads", "posts/sq_detail1.jpg").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Devices, PostDetailBlocksTest,
                         testing::Values(DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()),
                         [](const auto& device) { return device.index == 0 ? "Desktop" : "Tall"; });

// Answers that hold no post leave the overlay empty: every block hidden, the reaction box out
// of sight, nothing fetched and nothing said.
TEST_F(PostDetailTest, AnAnswerWithoutAPostLeavesTheOverlayEmpty) {
  launchOn(DeviceProfiles::desktop());
  const std::int64_t id = seedPost(author.id, "Een post", "leeg.jpg");
  for (standin::FaultKind kind :
       {standin::FaultKind::Body, standin::FaultKind::NonJsonBody, standin::FaultKind::EmptyBody}) {
    standin::Fault fault{kind};
    fault.body = R"({"status":"OK","posts":[]})";
    service().faults().add("posts.php", "get_detail", fault);
    const std::size_t fetched = detailDownloads();
    open(id);
    load();
    EXPECT_FALSE(detail().isLoaded());
    mivara::PostDetailPage& blocks = page();
    for (const engine::GroupPtr& block :
         {blocks.photo().group(), blocks.text().group(), blocks.author().group(),
          blocks.form().group(), blocks.followRow().group(), blocks.reactions().group()})
      EXPECT_EQ(block->alpha(), 0) << block->name();
    EXPECT_EQ(detail().reactionBox().field->y(), 1000);
    EXPECT_EQ(detailDownloads(), fetched);
    EXPECT_FALSE(screen().alert());
    close();
  }
  EXPECT_EQ(calls("posts.php", "get_detail").size(), 3u);
}

// A row shows its kinds' icons at y 20 (like, strength, shoulder pat, comfort, pin), its text
// at 50 under them or at 25 without them, 20 higher when the text is empty, and its time right
// under the text. A kind is chosen unless its flag is the text "0"; a time that does not read as
// one, and a picture name that is no plain file name, are shown as they came or not fetched.
TEST_F(PostDetailTest, ShowsReactionRowsAndOddValuesAsTheyCame) {
  launchOn(DeviceProfiles::desktop());
  const std::int64_t id = seedPost(author.id, "Een post", "");
  standin::Fault fault{standin::FaultKind::Body};
  fault.body = R"({"status":"OK","posts":[{
      "uniqueuserid":"u-marieke","username":"Marieke","bio":"","image":"../geheim.jpg",
      "profile_photo":"map/foto.jpg","description":"Hallo","publish_at":"gisteren",
      "is_friend":0,"follow":0,"reactions":[
        {"username":"A","added_at":"2024-05-02 08:07:06","description":"",
         "like":"1","sterkte":"0","troost":"1","schouder":"1","prick":"0"},
        {"username":"B","added_at":"kort geleden","description":"Alleen tekst",
         "like":"0","sterkte":"0","troost":"0","schouder":"0","prick":"0"},
        {"username":"C","added_at":"","description":"Met alles","like":0,"sterkte":"ja",
         "troost":"0","schouder":"0"}]}]})";
  service().faults().add("posts.php", "get_detail", fault);
  open(id);
  load();
  ASSERT_TRUE(detail().isLoaded());
  EXPECT_EQ(page().photo().group()->alpha(), 0);
  EXPECT_EQ(page().text().group()->y(), topY() + 60);
  EXPECT_TRUE(screen().showsText("gisteren"));
  EXPECT_EQ(detailDownloads(), 0u);

  struct Row {
    std::vector<std::string> icons;
    double textY;
    std::string date;
  };
  const Row expected[] = {
      {{"like", "schouder", "troost"}, 30, "02-05-2024 om 08:07 uur"},
      {{}, 25, "kort geleden"},
      {{"like", "sterkte", "prick"}, 50, ""},
  };
  const engine::Group& rows = *page().reactions().rows();
  ASSERT_EQ(rows.size(), 3u);
  double top = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& row = dynamic_cast<const engine::Group&>(*rows.child(i));
    EXPECT_EQ(row.y(), top);
    std::vector<std::string> icons;
    double iconX = 10;
    for (const auto& child : row.children()) {
      if (!dynamic_cast<const engine::ImageObject*>(child.get())) continue;
      icons.push_back(child->name());
      EXPECT_EQ(child->x(), iconX);
      EXPECT_EQ(child->y(), 20);
      iconX += 25;
    }
    EXPECT_EQ(icons, expected[i].icons);
    const auto& text = *row.child(row.size() - 2);
    const auto& date = dynamic_cast<const engine::TextObject&>(*row.child(row.size() - 1));
    EXPECT_EQ(text.y(), expected[i].textY);
    EXPECT_EQ(date.y(), text.y() + text.height());
    EXPECT_EQ(date.text(), expected[i].date);
    top = row.y() + row.height() + 20;
  }
  const double rowsBottom = top - 20;
  EXPECT_EQ(page().reactions().box()->height(), 50 + rowsBottom + 20);
}

}  // namespace
}  // namespace mivaratest
