/*
 * Follows pictures from upload to serving. For posts and exercises a data call first records the
 * picture's name, the upload then sends the JPEG under that name, and GET requests check which
 * sizes are served and under what name; without the earlier record the upload gets 403. A profile
 * photo needs no such call. The last two tests work without HTTP: one reopens a database file that
 * lacks the served-name columns, the other crops an image in memory.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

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

  // The fields go in the query string because the body is the bare picture. Building the string
  // from iterators keeps zero bytes, which JPEG data may contain. The raw result is returned so
  // that tests can check the HTTP status.
  httplib::Result upload(const std::string& type, const Member& who, const std::string& name,
                         const std::vector<unsigned char>& body) {
    const std::string query = encode({{"type", type},
                                      {"uniqueuserid", who.uniqueuserid},
                                      {"sessionid", who.sessionid},
                                      {"filename", name}});
    return post("/upload.php?" + query, std::string(body.begin(), body.end()), "image/jpeg");
  }

  // A failing ASSERT_EQ returns from this helper alone, and the calling test goes on. It also
  // requires the helper to return void.
  void addPost(const Member& who, const std::string& image, const std::string& privately = "0") {
    ASSERT_EQ(call("posts.php", {{"action", "add"},
                                 {"uniqueuserid", who.uniqueuserid},
                                 {"sessionid", who.sessionid},
                                 {"description", ""},
                                 {"image", image},
                                 {"privately", privately}})["status"],
              "OK");
  }

  // Records an exercise result that names the picture, so that a later "metnieuweogen" upload
  // finds its owner. The result also appears on the member's board, as a post with an exercise_id.
  void addExercisePhoto(const Member& who, const std::string& image) {
    ASSERT_EQ(call("metnieuweogen.php", withSession("add", who,
                                                    {{"description", "Licht op tafel"},
                                                     {"image", image},
                                                     {"moodwall", "0"}}))["status"],
              "OK");
  }

  // The newest post on the member's own board, as the app reads it.
  nlohmann::json newestOnBoard(const Member& who) {
    const auto board = call("posts.php", withSession("get_prikbord", who,
                                                     {{"first_publish_date", kNow},
                                                      {"last_publish_date", ""},
                                                      {"show_posts_friends_only", "0"}}));
    // at() throws on an empty list, so a board without posts fails the test at this point.
    return board["posts"].at(0);
  }

  // The picture name the exercise overlay gets for the member's newest exercise result.
  std::string exercisePictureShown(const Member& who) {
    // Takes two calls: the newest board post supplies the exercise_id, and that id fetches the
    // result holding the picture name. Call it before adding another post, or the newest one is no
    // longer the exercise.
    const auto post = newestOnBoard(who);
    const auto result =
        call("metnieuweogen.php", withSession("get", who, {{"id", post["exercise_id"]}}));
    return result.value("image", "");
  }

  // The size of a served picture, or 0x0 when it is not there or not a JPEG.
  std::pair<int, int> servedSize(const std::string& path) {
    const auto result = get(path);
    // The result is tested before its status, since a failed connection leaves no response to look
    // into.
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
  // The photo's sides are 4:3, about 1.33, and the card's about 1.22. Scaling to fit would miss
  // one of the two numbers, so both are checked exactly.
  EXPECT_EQ(servedSize("/uploads/posts/m_" + name), std::make_pair(273, 224));
  EXPECT_EQ(servedSize("/uploads/posts/sq_" + name), std::make_pair(275, 275));
  EXPECT_EQ(get("/uploads/posts/" + name)->status, 404);  // only the derived sizes are served

  // Uploads have no action field; the log finds them by their type, here "posts". The field names
  // come from the query string, as the body is the picture.
  const auto logged = service->requests().to("upload.php", "posts");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].fieldNames(),
            (std::vector<std::string>{"type", "uniqueuserid", "sessionid", "filename"}));
  EXPECT_EQ(logged[0].contentType, "image/jpeg");
  // Relies on photo() producing the same bytes whenever it is given the same size.
  EXPECT_EQ(logged[0].body.size(), photo(640, 480).size());
}

TEST_F(Pictures, AProfilePhotoBecomesTheCallersWithAThumbnail) {
  const std::string name = "profielfoto_20240305170964.jpg";
  const auto body = photo(300, 300);
  // No data call comes first: the upload itself makes this name the member's profile photo.
  ASSERT_EQ(upload("profiel", sanne, name, body)->status, 200);
  EXPECT_EQ(service->stored().userByEmail("Sanne@voorbeeld.nl")->profilePhoto, name);
  EXPECT_EQ(servedSize("/uploads/profiel/thumb_" + name), std::make_pair(92, 92));
  // Unlike a post picture, the profile original is served as well, byte for byte as it was sent.
  EXPECT_EQ(get("/uploads/profiel/" + name)->body, std::string(body.begin(), body.end()));

  // The same name is then Petra's to use no more.
  EXPECT_EQ(upload("profiel", petra, name, body)->status, 403);

  // A name as long as a name may be still has its thumbnail served, as the app asks for it.
  const std::string longest(200, 'p');
  // With "thumb_" in front the requested name has 206 characters, more than the 200 an upload may
  // use, so serving must allow for the prefix. One character more, 201, is refused in the names
  // test below.
  ASSERT_EQ(upload("profiel", petra, longest, body)->status, 200);
  EXPECT_EQ(servedSize("/uploads/profiel/thumb_" + longest), std::make_pair(92, 92));
}

TEST_F(Pictures, AnExercisePhotoGetsItsSquare) {
  const std::string name = "metnieuweogen_1_20240305170964.jpg";
  addExercisePhoto(sanne, name);
  // At 200 wide the photo is narrower than the 275 square, so this case also needs enlarging.
  ASSERT_EQ(upload("metnieuweogen", sanne, name, photo(200, 500))->status, 200);
  // The upload type is "metnieuweogen" but the folder is "oefeningen", and the file is asked for
  // by the name the service hands out, not the uploaded one.
  EXPECT_EQ(servedSize("/uploads/oefeningen/sq_" + exercisePictureShown(sanne)),
            std::make_pair(275, 275));
}

TEST_F(Pictures, PrivatePicturesAreServedOnlyUnderTheRandomNameTheirAuthorIsGiven) {
  // The app names a picture after the member and the second: others could guess it.
  const std::string privateName = "post_1_20240305170964.jpg";
  const std::string publicName = "post_1_20240305170965.jpg";
  const std::string exerciseName = "metnieuweogen_1_20240305170966.jpg";
  addPost(sanne, privateName, "1");
  ASSERT_EQ(upload("posts", sanne, privateName, photo(640, 480))->status, 200);
  // Must be read before the public post is added, because newestOnBoard() would then return that
  // one.
  const auto privatePost = newestOnBoard(sanne);
  const std::string privateShown = privatePost["image"];
  addPost(sanne, publicName, "0");
  ASSERT_EQ(upload("posts", sanne, publicName, photo(640, 480))->status, 200);
  EXPECT_EQ(newestOnBoard(sanne)["image"], publicName);  // a public post keeps its name
  addExercisePhoto(sanne, exerciseName);
  ASSERT_EQ(upload("metnieuweogen", sanne, exerciseName, photo(300, 300))->status, 200);
  const std::string exerciseShown = exercisePictureShown(sanne);

  EXPECT_NE(privateShown, privateName);
  EXPECT_NE(exerciseShown, exerciseName);
  EXPECT_NE(privateShown, exerciseShown);
  // The random name goes into a picture path, so it has to pass the plain-name check itself.
  EXPECT_TRUE(PictureStore::isPlainName(privateShown)) << privateShown;
  const auto detail =
      call("posts.php", withSession("get_detail", sanne, {{"id", privatePost["id"]}}));
  // The detail call must give the same name as the board did, so the name is fixed per post and
  // not drawn anew for each answer.
  EXPECT_EQ(detail["posts"][0]["image"], privateShown);

  struct Case {
    std::string path;
    int status;
  };
  // The uploaded names of both private pictures give 404, while the names handed out work. The
  // last entry shows that even a handed-out name needs a size prefix.
  const Case cases[] = {
      {"/uploads/posts/m_" + privateShown, 200},
      {"/uploads/posts/sq_" + privateShown, 200},
      {"/uploads/posts/m_" + privateName, 404},
      {"/uploads/posts/sq_" + privateName, 404},
      {"/uploads/posts/m_" + publicName, 200},
      {"/uploads/oefeningen/sq_" + exerciseShown, 200},
      {"/uploads/oefeningen/sq_" + exerciseName, 404},
      {"/uploads/posts/" + privateShown, 404},
  };
  for (const auto& c : cases) EXPECT_EQ(get(c.path)->status, c.status) << c.path;

  // Once the post is gone, nothing serves its picture.
  ASSERT_EQ(call("posts.php", withSession("delete", sanne, {{"id", privatePost["id"]}}))["status"],
            "OK");
  EXPECT_EQ(get("/uploads/posts/m_" + privateShown)->status, 404);
}

TEST_F(Pictures, APictureOverThePixelBudgetIsRefusedFromItsHeader) {
  addPost(sanne, "post_1_groot.jpg");
  // 4097 by 4096 is 16,781,312 pixels, 4096 more than a square of 4096. A single flat shade
  // compresses well, so the file stays small for its pixel count.
  const std::vector<unsigned char> dark(std::size_t{4097} * 4096 * 3, 20);
  const auto huge = JpegImage(4097, 4096, dark).encode(50);
  const auto result = upload("posts", sanne, "post_1_groot.jpg", huge);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 400);
  EXPECT_EQ(get("/uploads/posts/m_post_1_groot.jpg")->status, 404);
}

TEST_F(Pictures, OtherCallsGoOnWhileAnUploadIsDecoded) {
  const std::string name = "post_1_20240305170964.jpg";
  addPost(sanne, name);
  // Set before the thread starts, otherwise the upload could pass this step before there is
  // anything to hold it.
  service->faults().add("upload.php", UploadCalls::kDecodingStep, {FaultKind::Hold});
  // Written by the thread and read after join(), so it needs no lock. It stays empty when the
  // request fails, and empty does not equal 200.
  std::optional<int> uploadStatus;
  std::thread uploading([&] {
    // The thread uses its own client and leaves the fixture's free for the call made in the
    // meantime.
    httplib::Client other("127.0.0.1", service->port());
    const std::string query = encode({{"type", "posts"},
                                      {"uniqueuserid", sanne.uniqueuserid},
                                      {"sessionid", sanne.sessionid},
                                      {"filename", name}});
    const auto body = photo(640, 480);
    if (const auto r = other.Post("/upload.php?" + query, std::string(body.begin(), body.end()),
                                  "image/jpeg")) {
      uploadStatus = r->status;
    }
  });
  const bool held = service->faults().waitUntilHeld("upload.php", UploadCalls::kDecodingStep, 1,
                                                    std::chrono::seconds(5));
  // Not an ASSERT: leaving the test here would destroy a thread that is still joinable, which ends
  // the whole process. The flow must reach release() and join() even when the hold never happened.
  EXPECT_TRUE(held);
  // While the upload stands in the middle of its decoding, a data call is answered.
  if (held) {
    EXPECT_EQ(call("friends.php", withSession("getfriends", petra))["status"], "OK");
  }
  // Has to come before join(), which would otherwise wait for an upload that is still held.
  service->faults().release("upload.php", UploadCalls::kDecodingStep);
  uploading.join();
  EXPECT_EQ(uploadStatus, 200);
  EXPECT_EQ(servedSize("/uploads/posts/m_" + name), std::make_pair(273, 224));
}

TEST_F(Pictures, RefusesNamesThatAreNotPlainOrNotTheCallers) {
  addPost(petra, "post_2_petra.jpg");
  const auto body = photo(100, 100);
  struct Case {
    const char* type;
    std::string name;
    int status;
  };
  // The 400 cases fail on the name's form or on an unknown type. The 403 cases have a plain name,
  // but no record of Sanne's of that type carries it.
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
    // A refused upload also answers with a JSON body, so the status code and the text must agree.
    EXPECT_EQ(nlohmann::json::parse(result->body)["status"], "ERROR");
  }
  // Sanne's refused uploads must not have left a picture behind under the name in Petra's post.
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
  // Each value exists in the store, but they belong to different members: Sanne's uniqueuserid
  // with Petra's session. The picture is a proper JPEG and the name is Sanne's own, so the 403
  // comes from the mismatched pair.
  const Member mixed{0, "", sanne.uniqueuserid, petra.sessionid};
  EXPECT_EQ(upload("posts", mixed, "post_1_a.jpg", photo(50, 50))->status, 403);
  EXPECT_EQ(get("/uploads/posts/m_post_1_a.jpg")->status, 404);
  EXPECT_EQ(get("/uploads/elders/m_post_1_a.jpg")->status, 404);
}

TEST(ServedNames, AStoreMadeBeforeServedNamesGivesItsPrivatePicturesRandomOnes) {
  // The process id keeps runs at the same time apart, and remove_all clears what an earlier
  // process with the same id may have left.
  const auto dir =
      std::filesystem::temp_directory_path() / ("mivara-service-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);
  const auto file = dir / "service.db";
  {
    // The inner block closes this database before the file is opened again below.
    ServiceDatabase db(file.string());
    // Opening creates the tables in their present form. The rows are inserted and then both
    // served_image columns are dropped, which leaves a file that has pictures but no served names.
    db.execute(
        "INSERT INTO users (id, uniqueuserid, username, email, password, active, date_created) "
        "VALUES (1, 'u1', 'Sanne', 's@voorbeeld.nl', 'x', 1, '2024-03-05 12:00:00');"
        "INSERT INTO posts (user_id, description, image, privately, publish_at) VALUES "
        "(1, '', 'post_1_open.jpg', 0, '2024-03-05 12:00:00'),"
        "(1, '', 'post_1_eigen.jpg', 1, '2024-03-05 12:00:01'),"
        "(1, 'zonder foto', '', 1, '2024-03-05 12:00:02');"
        "INSERT INTO exercise_results (user_id, exercise_type, image, added_at) VALUES "
        "(1, 6, 'metnieuweogen_1_a.jpg', '2024-03-05 12:00:03');"
        "ALTER TABLE posts DROP COLUMN served_image;"
        "ALTER TABLE exercise_results DROP COLUMN served_image;");
  }
  // This second opening is the step under test: it has to add the columns again and fill them for
  // the rows already present.
  ServiceDatabase db(file.string());
  auto served = [&](const char* sql) {
    std::vector<std::pair<std::string, std::string>> out;
    auto statement = db.prepare(sql);
    while (statement.step()) out.emplace_back(statement.text(0), statement.text(1));
    return out;
  };
  const auto posts = served("SELECT image, served_image FROM posts ORDER BY id");
  ASSERT_EQ(posts.size(), 3u);
  // The public post is served under its own name and the private one under a new plain name. The
  // private post without a picture keeps an empty name, so none is made up for it.
  EXPECT_EQ(posts[0].second, "post_1_open.jpg");
  EXPECT_NE(posts[1].second, "post_1_eigen.jpg");
  EXPECT_TRUE(PictureStore::isPlainName(posts[1].second)) << posts[1].second;
  EXPECT_EQ(posts[2].second, "");
  const auto results = served("SELECT image, served_image FROM exercise_results");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NE(results[0].second, "metnieuweogen_1_a.jpg");
  EXPECT_TRUE(PictureStore::isPlainName(results[0].second)) << results[0].second;
  std::filesystem::remove_all(dir);
}

TEST(JpegImageCover, CropsTheCentreToTheTargetAspect) {
  // Left half black, right half white: covering a square keeps the middle, half and half.
  const int width = 400;
  const int height = 100;
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = width / 2; x < width; ++x) {
      // Pixels lie row by row with three bytes each, so channel c of pixel (x, y) is at (y * width
      // + x) * 3 + c.
      for (int c = 0; c < 3; ++c) rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c] = 255;
    }
  }
  // The largest centred square is 100 by 100, columns 150 to 249, with black up to 199 and white
  // from 200. At 10 wide each output column stands for ten source columns: column 1 for 160 to
  // 169, column 8 for 230 to 239.
  const auto square = JpegImage(width, height, rgb).cover(10, 10);
  ASSERT_EQ(square.width(), 10);
  ASSERT_EQ(square.height(), 10);
  // Reads the first channel of row 5, column 1. Columns 1 and 8 lie well away from the black and
  // white border, where scaling may blend the two.
  EXPECT_EQ(square.rgb()[(5 * 10 + 1) * 3], 0);
  EXPECT_EQ(square.rgb()[(5 * 10 + 8) * 3], 255);
  // Growing a tiny picture works too.
  EXPECT_EQ(JpegImage(2, 2, std::vector<unsigned char>(12, 128)).cover(273, 224).rgb()[0], 128);
}

}  // namespace
}  // namespace standin::test
