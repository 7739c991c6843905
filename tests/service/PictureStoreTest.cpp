#include <gtest/gtest.h>

#include "service/JpegImage.h"
#include "tests/service/ServiceFixture.h"

namespace standin::test {
namespace {

class Pictures : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    sanne = member("Sanne");
    petra = member("Petra");
  }

  httplib::Result upload(const std::string& type, const Member& who, const std::string& name,
                         const std::vector<unsigned char>& body) {
    const std::string query = encode({{"type", type},
                                      {"uniqueuserid", who.uniqueuserid},
                                      {"sessionid", who.sessionid},
                                      {"filename", name}});
    return post("/upload.php?" + query, std::string(body.begin(), body.end()), "image/jpeg");
  }

  void addPost(const Member& who, const std::string& image) {
    ASSERT_EQ(call("posts.php", {{"action", "add"},
                                 {"uniqueuserid", who.uniqueuserid},
                                 {"sessionid", who.sessionid},
                                 {"description", ""},
                                 {"image", image},
                                 {"privately", "0"}})["status"],
              "OK");
  }

  // The size of a served picture, or 0x0 when it is not there or not a JPEG.
  std::pair<int, int> servedSize(const std::string& path) {
    const auto result = get(path);
    if (!result || result->status != 200) return {0, 0};
    EXPECT_EQ(result->get_header_value("Content-Type"), "image/jpeg");
    const auto image =
        JpegImage::decode(std::vector<unsigned char>(result->body.begin(), result->body.end()));
    if (!image) return {0, 0};
    return {image->width(), image->height()};
  }

  Member sanne;
  Member petra;
};

TEST_F(Pictures, APostPhotoGetsItsCardAndSquareSizes) {
  const std::string name = "post_1_20240305170964.jpg";
  addPost(sanne, name);
  const auto result = upload("posts", sanne, name, photo(640, 480));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(servedSize("/uploads/posts/m_" + name), std::make_pair(273, 224));
  EXPECT_EQ(servedSize("/uploads/posts/sq_" + name), std::make_pair(275, 275));
  EXPECT_EQ(get("/uploads/posts/" + name)->status, 404);  // only the derived sizes are served

  const auto logged = service->requests().to("upload.php", "posts");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].fieldNames(),
            (std::vector<std::string>{"type", "uniqueuserid", "sessionid", "filename"}));
  EXPECT_EQ(logged[0].contentType, "image/jpeg");
  EXPECT_EQ(logged[0].body.size(), photo(640, 480).size());
}

TEST_F(Pictures, AProfilePhotoBecomesTheCallersWithAThumbnail) {
  const std::string name = "profielfoto_20240305170964.jpg";
  const auto body = photo(300, 300);
  ASSERT_EQ(upload("profiel", sanne, name, body)->status, 200);
  EXPECT_EQ(service->stored().userByEmail("Sanne@voorbeeld.nl")->profilePhoto, name);
  EXPECT_EQ(servedSize("/uploads/profiel/thumb_" + name), std::make_pair(92, 92));
  EXPECT_EQ(get("/uploads/profiel/" + name)->body, std::string(body.begin(), body.end()));

  // The same name is then Petra's to use no more.
  EXPECT_EQ(upload("profiel", petra, name, body)->status, 403);
}

TEST_F(Pictures, AnExercisePhotoGetsItsSquare) {
  const std::string name = "metnieuweogen_1_20240305170964.jpg";
  ASSERT_EQ(call("metnieuweogen.php", {{"action", "add"},
                                       {"uniqueuserid", sanne.uniqueuserid},
                                       {"sessionid", sanne.sessionid},
                                       {"description", "Licht op tafel"},
                                       {"image", name},
                                       {"moodwall", "0"}})["status"],
            "OK");
  ASSERT_EQ(upload("metnieuweogen", sanne, name, photo(200, 500))->status, 200);
  EXPECT_EQ(servedSize("/uploads/oefeningen/sq_" + name), std::make_pair(275, 275));
}

TEST_F(Pictures, RefusesNamesThatAreNotPlainOrNotTheCallers) {
  addPost(petra, "post_2_petra.jpg");
  const auto body = photo(100, 100);
  struct Case {
    const char* type;
    std::string name;
    int status;
  };
  const std::vector<Case> cases = {
      {"profiel", "../account.php", 400},          {"profiel", "map/foto.jpg", 400},
      {"profiel", ".verborgen.jpg", 400},          {"profiel", "met spatie.jpg", 400},
      {"profiel", std::string(201, 'a'), 400},     {"profiel", "", 400},
      {"profiel", "thumb_van_een_ander.jpg", 400},  // would pose as another one's thumbnail
      {"posts", "post_1_nergens.jpg", 403},         // no post of Sanne's names it
      {"posts", "post_2_petra.jpg", 403},           // Petra's post names it
      {"metnieuweogen", "post_2_petra.jpg", 403},  {"iets", "foto.jpg", 400},
  };
  for (const auto& c : cases) {
    const auto result = upload(c.type, sanne, c.name, body);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.status) << c.type << " " << c.name;
    EXPECT_EQ(nlohmann::json::parse(result->body)["status"], "ERROR");
  }
  EXPECT_EQ(get("/uploads/posts/m_post_2_petra.jpg")->status, 404);

  // A post may not claim a name another member's post already has.
  EXPECT_EQ(call("posts.php", {{"action", "add"},
                               {"uniqueuserid", sanne.uniqueuserid},
                               {"sessionid", sanne.sessionid},
                               {"description", "ik"},
                               {"image", "post_2_petra.jpg"},
                               {"privately", "0"}})["status"],
            "ERROR");
}

TEST_F(Pictures, RefusesABodyThatIsNotAJpegAndAForeignSession) {
  addPost(sanne, "post_1_a.jpg");
  const std::string text = "geen foto";
  EXPECT_EQ(
      upload("posts", sanne, "post_1_a.jpg", std::vector<unsigned char>(text.begin(), text.end()))
          ->status,
      400);
  const Member mixed{0, "", sanne.uniqueuserid, petra.sessionid};
  EXPECT_EQ(upload("posts", mixed, "post_1_a.jpg", photo(50, 50))->status, 403);
  EXPECT_EQ(get("/uploads/posts/m_post_1_a.jpg")->status, 404);
  EXPECT_EQ(get("/uploads/elders/m_post_1_a.jpg")->status, 404);
}

TEST(JpegImageCover, CropsTheCentreToTheTargetAspect) {
  // Left half black, right half white: covering a square keeps the middle, half and half.
  const int width = 400;
  const int height = 100;
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = width / 2; x < width; ++x) {
      for (int c = 0; c < 3; ++c) rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c] = 255;
    }
  }
  const auto square = JpegImage(width, height, rgb).cover(10, 10);
  ASSERT_EQ(square.width(), 10);
  ASSERT_EQ(square.height(), 10);
  EXPECT_EQ(square.rgb()[(5 * 10 + 1) * 3], 0);
  EXPECT_EQ(square.rgb()[(5 * 10 + 8) * 3], 255);
  // Growing a tiny picture works too.
  EXPECT_EQ(JpegImage(2, 2, std::vector<unsigned char>(12, 128)).cover(273, 224).rgb()[0], 128);
}

}  // namespace
}  // namespace standin::test
