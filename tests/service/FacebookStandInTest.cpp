/*
 * Posts to the service's Facebook endpoints and looks at the record kept of each attempt, then at
 * two plain browser pages. A test first sets the token that posts must carry; a post with a wrong
 * one is refused but still recorded. The memory test calls the recorder directly, without HTTP, to
 * see what it drops as posts and files pile up.
 */
#include <gtest/gtest.h>

#include "tests/service/ServiceFixture.h"

namespace standin::test {
namespace {

class FacebookAndPages : public ServiceFixture {};

TEST_F(FacebookAndPages, FeedPostsNeedTheRightTokenAndAreRecorded) {
  service->facebook().setToken("test-token");
  const Fields fields = {{"access_token", "test-token"},
                         {"name", "Mivara:"},
                         {"description", "\"Ik ben niet alleen.\""},
                         {"message", ""},
                         {"picture", "https://voorbeeld.nl/logo.png"},
                         {"link", "https://voorbeeld.nl"}};
  const auto accepted = post("/graph/me/feed", encode(fields));
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->status, 200);
  EXPECT_TRUE(nlohmann::json::parse(accepted->body).contains("id"));

  // Only the first pair, the token, is changed, so the refusal can have no other cause.
  Fields wrong = fields;
  wrong[0].second = "verkeerd";
  const auto refused = post("/graph/me/feed", encode(wrong));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 400);
  EXPECT_EQ(nlohmann::json::parse(refused->body)["error"]["code"], 190);

  const auto posts = service->facebook().posts();
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_TRUE(posts[0].accepted);
  EXPECT_FALSE(posts[1].accepted);
  EXPECT_EQ(posts[0].endpoint, "me/feed");
  // Six fields went in. With the token gone the rest move up one place, so index 1 is the
  // description, not the name.
  ASSERT_EQ(posts[0].fields.size(), 5u);  // the token is not kept
  EXPECT_EQ(posts[0].fields[1].second, "\"Ik ben niet alleen.\"");
}

TEST_F(FacebookAndPages, PhotosComeAsAMultipartSourceFile) {
  service->facebook().setToken("test-token");
  const auto jpeg = photo(64, 64);
  // Each item is name, content, file name and content type; an empty file name makes it a plain
  // form field. The file comes third, so the later request with items 0 and 1 leaves out just
  // that.
  const httplib::MultipartFormDataItems items = {
      {"access_token", "test-token", "", ""},
      {"message", "Zonsondergang", "", ""},
      {"source", std::string(jpeg.begin(), jpeg.end()), "post_1_a.jpg", "image/jpeg"}};
  const auto result = client->Post("/graph/me/photos", items);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  const auto posts = service->facebook().posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_TRUE(posts[0].accepted);
  EXPECT_EQ(posts[0].fileName, "post_1_a.jpg");
  EXPECT_EQ(posts[0].fileBytes.size(), jpeg.size());

  // Without the file the photo post fails.
  const auto noFile =
      client->Post("/graph/me/photos", httplib::MultipartFormDataItems{items[0], items[1]});
  ASSERT_TRUE(noFile);
  EXPECT_EQ(noFile->status, 400);
}

TEST(FacebookStandInMemory, KeepsNoRefusedFilesAndOnlyTheLatestPostsWithinABudget) {
  FacebookStandIn facebook;
  facebook.setToken("test-token");
  const std::vector<std::pair<std::string, std::string>> right = {{"access_token", "test-token"}};
  const std::vector<std::pair<std::string, std::string>> wrong = {{"access_token", "verkeerd"}};
  const auto photo = [](std::size_t bytes, const std::string& name) {
    return FacebookStandIn::Upload{name, "image/jpeg", std::string(bytes, 'j')};
  };

  // The refused file is 1 MiB; its name stays in the record but its bytes do not.
  facebook.handle("me/photos", wrong, photo(1u << 20, "geweigerd.jpg"), "");
  ASSERT_EQ(facebook.posts().size(), 1u);
  EXPECT_FALSE(facebook.posts()[0].accepted);
  EXPECT_EQ(facebook.posts()[0].fileName, "geweigerd.jpg");
  EXPECT_TRUE(facebook.posts()[0].fileBytes.empty());

  // Five more posts than are kept, numbered from 0, so the last carries kKeptPosts + 4. That
  // number is in fields[0] because the token before it is dropped.
  for (std::size_t i = 0; i < FacebookStandIn::kKeptPosts + 5; ++i) {
    facebook.handle("me/feed", {{"access_token", "test-token"}, {"name", std::to_string(i)}},
                    std::nullopt, "");
  }
  auto posts = facebook.posts();
  ASSERT_EQ(posts.size(), FacebookStandIn::kKeptPosts);
  EXPECT_EQ(posts.back().fields[0].second, std::to_string(FacebookStandIn::kKeptPosts + 4));

  // Files of 30 MB each: only as many as the budget holds stay, the newest among them.
  for (const std::string name : {"a.jpg", "b.jpg", "c.jpg"}) {
    facebook.handle("me/photos", right, photo(30u << 20, name), "");
  }
  posts = facebook.posts();
  // Posts without a file add zero. The three files come to 90 MiB together, and the sum runs over
  // the whole record because the budget covers all posts, not each one.
  std::size_t kept = 0;
  for (const auto& post : posts) kept += post.fileBytes.size();
  EXPECT_LE(kept, FacebookStandIn::kKeptFileBytes);
  EXPECT_EQ(posts.back().fileName, "c.jpg");
  EXPECT_EQ(posts.back().fileBytes.size(), 30u << 20);
}

TEST_F(FacebookAndPages, TheTwoBrowserPagesAreDutchHtml) {
  for (const char* path : {"/wachtwoordvergeten.php", "/uitschrijven.php"}) {
    const auto page = get(path);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(page->body.find("lang=\"nl\""), std::string::npos);
  }
  EXPECT_EQ(get("/onbekend.php")->status, 404);
  EXPECT_EQ(get("//posts.php")->status, 404);  // one slash between base and script, no more
}

}  // namespace
}  // namespace standin::test
