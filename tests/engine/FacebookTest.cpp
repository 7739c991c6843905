/*
 * Tests two Facebook connections with the same listeners: a scripted one that records its calls,
 * and the desktop one, which posts over HTTP to a server inside the test. Outcomes and answers
 * come through the engine loop, so a test first makes its calls, then turns the loop, then looks
 * at what the listeners collected. The server handler keeps what it received under a mutex, so a
 * test can compare both ends of a request.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessFacebook.h"
#include "engine/backends/sdl/DesktopFacebook.h"
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/net/FormEncoder.h"
#include "engine/net/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/TempDirectories.h"

namespace {

using engine::FacebookAnswer;
using engine::FacebookFields;
using engine::FacebookLogin;
using engine::FacebookPicture;

// Collects what the listeners are given, in order of arrival. The loop is built from the clock, so
// the clock has to be declared first.
struct FacebookFixture : ::testing::Test {
  engine::VirtualClock clock;
  engine::Loop loop{clock, 60};
  std::vector<FacebookLogin> logins;
  std::vector<FacebookAnswer> answers;

  engine::Facebook::LoginListener onLogin() {
    return [this](FacebookLogin outcome) { logins.push_back(outcome); };
  }
  engine::Facebook::RequestListener onAnswer() {
    return [this](const FacebookAnswer& a) { answers.push_back(a); };
  }
};

using HeadlessFacebookTest = FacebookFixture;

TEST_F(HeadlessFacebookTest, ScriptedOutcomesArriveThroughTheQueueAndCallsAreRecorded) {
  engine::HeadlessFacebook facebook(loop);
  facebook.login("app-1", {"publish_stream"}, onLogin());
  // An outcome counts for the logins made after it is set. All three are delivered in one turn,
  // yet each keeps the outcome that held when it was called.
  facebook.setLoginOutcome(FacebookLogin::Cancelled);
  facebook.login("app-1", {"publish_stream"}, onLogin());
  facebook.setLoginOutcome(FacebookLogin::Failed);
  facebook.login("app-1", {"publish_stream"}, onLogin());
  EXPECT_TRUE(logins.empty()) << "answered inside login";
  loop.turn(false);
  EXPECT_EQ(logins, (std::vector<FacebookLogin>{FacebookLogin::LoggedIn, FacebookLogin::Cancelled,
                                                FacebookLogin::Failed}));
  ASSERT_EQ(facebook.logins().size(), 3u);
  EXPECT_EQ(facebook.logins()[0].appId, "app-1");
  EXPECT_EQ(facebook.logins()[0].permissions, std::vector<std::string>{"publish_stream"});

  facebook.request("me/feed", "POST", {{"message", "hallo"}}, std::nullopt, onAnswer());
  // Set after the first request but before its delivery: that request still gets the earlier
  // answer, so answers[0] is no error and answers[1] is.
  facebook.setAnswer({true, R"({"error":{}})"});
  facebook.request("me/photos", "POST", {{"message", ""}}, FacebookPicture{"/docs/p.jpg"},
                   onAnswer());
  // A cancelled request never reaches its listener but is still recorded, hence two answers and
  // three requests.
  engine::Handle cancelled = facebook.request("me/feed", "POST", {}, std::nullopt, onAnswer());
  cancelled.cancel();
  loop.turn(false);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_FALSE(answers[0].isError);
  EXPECT_TRUE(answers[1].isError);

  const auto& requests = facebook.requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].path, "me/feed");
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].fields, (FacebookFields{{"message", "hallo"}}));
  EXPECT_FALSE(requests[0].file);
  ASSERT_TRUE(requests[1].file);
  EXPECT_EQ(requests[1].file->file, "/docs/p.jpg");
}

// The desktop connection against a loopback Graph stand-in at /graph/, which accepts posts
// that carry the token "secret-token" and refuses others with 400, as Graph does.
struct DesktopFacebookFixture : FacebookFixture {
  struct Received {
    std::string path;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> fields;  // form or text parts
    std::string fileName, fileType, fileBytes;
    bool hasToken = false;
  };

  enginetest::TempDirectories temp;
  // Guards received, which the handler fills on a thread of the server while the test runs on its
  // own.
  std::mutex mutex;
  std::vector<Received> received;
  enginetest::LoopbackServer server;
  // Built from the loop of the base and the directories of temp, so temp has to be declared above
  // it.
  engine::HttpClient http{loop, temp.dirs};

  DesktopFacebookFixture() {
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
      Received r{req.path, req.get_header_value("Content-Type"), req.body};
      std::string token;
      for (const auto& [name, value] : req.params) r.fields.emplace_back(name, value);
      for (const auto& [name, part] : req.files) {
        // A part without a file name is a text field. Of the parts with one, only "source" is
        // kept, as the picture.
        if (part.filename.empty()) {
          r.fields.emplace_back(name, part.content);
        } else if (name == "source") {
          r.fileName = part.filename;
          r.fileType = part.content_type;
          r.fileBytes = part.content;
        }
      }
      // Takes the token out of the fields, so that a test can compare them with just what it
      // passed to request.
      std::erase_if(r.fields, [&](const auto& f) {
        if (f.first == "access_token") token = f.second;
        return f.first == "access_token";
      });
      // Tells that some token came, not that it was the right one; that shows in the status.
      r.hasToken = !token.empty();
      const bool accepted = token == "secret-token";
      res.status = accepted ? 200 : 400;
      res.set_content(accepted ? R"({"id":"7"})" : R"({"error":{"code":190}})", "application/json");
      std::lock_guard lock(mutex);
      received.push_back(std::move(r));
    };
    // The routes are in place before the server starts, so no request can find them missing.
    server.server().Post("/graph/me/feed", handler);
    server.server().Post("/graph/me/photos", handler);
    server.start();
  }

  // Many tests call login or request on the temporary this returns. It is gone by the end of that
  // statement, so the answer has to arrive without it.
  engine::DesktopFacebook connection(const std::string& token) {
    return engine::DesktopFacebook(loop, http, server.url("/graph"), token);
  }
  // Turns the loop until at least count answers are in. It gives false once no source is busy and
  // nothing is queued, so an answer that never comes fails the test instead of hanging it.
  bool runUntilAnswers(std::size_t count) {
    while (answers.size() < count) {
      if (!loop.sourcesBusy() && !loop.hasQueued()) return false;
      loop.turn(false, 50);
    }
    return true;
  }
  // Gives a copy made under the lock, which the test can read while the server goes on.
  std::vector<Received> requests() {
    std::lock_guard lock(mutex);
    return received;
  }
};

TEST_F(DesktopFacebookFixture, LoginSucceedsOnlyWithAnAppIdAndAToken) {
  connection("secret-token").login("app-1", {"publish_stream"}, onLogin());
  connection("secret-token").login("", {"publish_stream"}, onLogin());
  connection("").login("app-1", {"publish_stream"}, onLogin());
  EXPECT_TRUE(logins.empty());
  loop.turn(false);
  EXPECT_EQ(logins, (std::vector<FacebookLogin>{FacebookLogin::LoggedIn, FacebookLogin::Failed,
                                                FacebookLogin::Failed}));
}

TEST_F(DesktopFacebookFixture, FeedPostIsAFormInTheGivenOrderWithTheToken) {
  auto facebook = connection("secret-token");
  const FacebookFields fields = {{"name", "Mivara:"},
                                 {"description", "\"Zij & ik = 1+1\""},
                                 {"message", ""},
                                 {"picture", "https://example.org/logo.png"},
                                 {"link", "https://example.org/"}};
  facebook.request("me/feed", "POST", fields, std::nullopt, onAnswer());
  ASSERT_TRUE(runUntilAnswers(1));
  EXPECT_FALSE(answers[0].isError);
  EXPECT_EQ(answers[0].body, R"({"id":"7"})");

  auto got = requests();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].path, "/graph/me/feed");
  EXPECT_EQ(got[0].contentType, "application/x-www-form-urlencoded");
  EXPECT_TRUE(got[0].hasToken);
  // The raw body is compared because it alone shows the order: httplib keeps the parsed parameters
  // in a multimap, sorted by name. The token is expected last, after the fields of the caller.
  engine::FormEncoder form;
  for (const auto& [name, value] : fields) form.add(name, value);
  form.add("access_token", "secret-token");
  EXPECT_EQ(got[0].body, form.text());
}

TEST_F(DesktopFacebookFixture, PhotoPostIsMultipartWithThePictureAsSource) {
  const auto picture = temp.dirs.documents / "p_12.jpg";
  // Bytes that would break careless handling: a line break followed by two dashes, as before a
  // multipart boundary, and a zero byte in the middle.
  const char raw[] = "\xFF\xD8\xFF\xE0 jpeg\r\n--not a boundary\0end";
  // The explicit length keeps what follows the zero byte; the 1 taken off is the terminator of the
  // literal.
  const std::string bytes(raw, sizeof raw - 1);
  // The temporary stream closes at the end of this statement, so the whole picture is on disk
  // before the request reads it.
  std::ofstream(picture, std::ios::binary) << bytes;
  auto facebook = connection("secret-token");
  facebook.request("me/photos", "POST", {{"message", "mijn foto"}}, FacebookPicture{picture},
                   onAnswer());
  ASSERT_TRUE(runUntilAnswers(1));
  EXPECT_FALSE(answers[0].isError);

  auto got = requests();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].contentType.starts_with("multipart/form-data; boundary="));
  EXPECT_TRUE(got[0].hasToken);
  EXPECT_EQ(got[0].fields, (FacebookFields{{"message", "mijn foto"}}));
  EXPECT_EQ(got[0].fileName, "p_12.jpg");
  EXPECT_EQ(got[0].fileType, "image/jpeg");
  EXPECT_EQ(got[0].fileBytes, bytes);
}

TEST_F(DesktopFacebookFixture, RefusalsAndUnsentRequestsAreErrors) {
  // Graph refuses a wrong token with 400 and an error body.
  connection("wrong").request("me/feed", "POST", {{"message", "x"}}, std::nullopt, onAnswer());
  // The picture does not exist, so this ends in an error before anything is posted.
  connection("wrong").request("me/photos", "POST", {}, FacebookPicture{"/no/such/file.jpg"},
                              onAnswer());
  // Without a token, or with a method other than POST, nothing is sent.
  connection("").request("me/feed", "POST", {{"message", "x"}}, std::nullopt, onAnswer());
  connection("secret-token").request("me/feed", "GET", {}, std::nullopt, onAnswer());
  ASSERT_TRUE(runUntilAnswers(4));
  for (const auto& a : answers) EXPECT_TRUE(a.isError);
  // Of the four requests only the first, with the wrong token, reaches the server.
  EXPECT_EQ(requests().size(), 1u);
}

}  // namespace
