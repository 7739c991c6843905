#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/HttpFixture.h"

namespace {

using engine::Dir;
using engine::HttpResult;
using enginetest::HttpFixture;

struct HttpDownloadTest : HttpFixture {
  std::filesystem::path target = temp.dirs.file("m_post.jpg", Dir::Temporary);

  void writeOld() { std::ofstream(target, std::ios::binary) << "old picture"; }
  std::string contents() const {
    std::ifstream in(target, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Every entry of the temporary directory: no part file may stay behind.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(temp.dirs.temporary))
      names.push_back(e.path().filename().string());
    return names;
  }
  HttpResult fetch(const std::string& path, const std::string& name = "m_post.jpg") {
    std::optional<HttpResult> result;
    client->download(server.url(path), name, Dir::Temporary,
                     [&](const HttpResult& r) { result = r; });
    EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
    return result.value_or(HttpResult{});
  }
};

TEST_F(HttpDownloadTest, SuccessReplacesTheFileAndNamesIt) {
  writeOld();
  HttpResult r = fetch("/picture");
  EXPECT_FALSE(r.isError);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.path, target);
  EXPECT_EQ(r.fileName, "m_post.jpg");
  EXPECT_EQ(r.dir, Dir::Temporary);
  EXPECT_EQ(contents(), "fresh picture");
  EXPECT_EQ(entries(), std::vector<std::string>{"m_post.jpg"});
}

TEST_F(HttpDownloadTest, FailedDownloadLeavesTheOldFile) {
  struct Case {
    std::string path;
    int status;
  };
  const Case cases[] = {{"/missing", 404}, {"/cut", 200}};
  for (const auto& c : cases) {
    writeOld();
    HttpResult r = fetch(c.path);
    EXPECT_TRUE(r.isError) << c.path;
    EXPECT_EQ(r.status, c.status) << c.path;
    EXPECT_EQ(contents(), "old picture") << c.path;
    EXPECT_EQ(entries(), std::vector<std::string>{"m_post.jpg"}) << c.path;
  }
}

TEST_F(HttpDownloadTest, AFileOverTheLimitFailsAndLeavesNoPartBehind) {
  for (const auto& c : answersAround(engine::HttpLimits{}.downloadBytes)) {
    writeOld();
    HttpResult r = fetch(c.path());
    EXPECT_EQ(r.isError, c.overLimit) << c.path();
    EXPECT_EQ(std::filesystem::file_size(target), c.overLimit ? 11u : c.bytes) << c.path();
    EXPECT_EQ(entries(), std::vector<std::string>{"m_post.jpg"}) << c.path();
  }
}

TEST_F(HttpDownloadTest, APartFileNameTakenByALinkIsSkippedNotWrittenThrough) {
  const auto victim = temp.root / "someone-elses-file";
  std::ofstream(victim, std::ios::binary) << "theirs";
  const auto planted = temp.dirs.file(".m_post.jpg.0.part", Dir::Temporary);
  std::filesystem::create_symlink(victim, planted);

  HttpResult r = fetch("/picture");
  EXPECT_FALSE(r.isError);
  EXPECT_EQ(contents(), "fresh picture");
  EXPECT_FALSE(std::filesystem::is_symlink(target));
  std::ifstream in(victim, std::ios::binary);
  std::stringstream theirs;
  theirs << in.rdbuf();
  EXPECT_EQ(theirs.str(), "theirs");
}

TEST_F(HttpDownloadTest, CancelAfterTheAnswerArrivedLeavesTheOldFile) {
  writeOld();
  bool ran = false;
  auto handle = client->download(server.url("/picture"), "m_post.jpg", Dir::Temporary,
                                 [&](const HttpResult&) { ran = true; });
  while (client->busy()) client->pump(50);
  ASSERT_TRUE(loop.hasQueued());
  handle.cancel();
  runUntilIdle();
  EXPECT_FALSE(ran);
  EXPECT_EQ(contents(), "old picture");
  EXPECT_EQ(entries(), std::vector<std::string>{"m_post.jpg"});
}

TEST_F(HttpDownloadTest, NameMustStayInsideItsDirectory) {
  for (const std::string name : {"../escaped.jpg", "sub/x.jpg", "..", ""}) {
    HttpResult r = fetch("/picture", name);
    EXPECT_TRUE(r.isError) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(temp.root / "escaped.jpg"));
  EXPECT_TRUE(entries().empty());
}

// Twenty pictures asked for at once: at most four downloads (of six connections to the host)
// run at a time, and every picture still arrives.
TEST_F(HttpDownloadTest, AtMostSixConnectionsGoToOneHostAtATime) {
  constexpr int kPictures = 20;
  int arrived = 0;
  for (int i = 0; i < kPictures; ++i) {
    client->download(server.url("/heldpicture?n=" + std::to_string(i)),
                     "m_" + std::to_string(i) + ".jpg", Dir::Temporary,
                     [&](const HttpResult& r) { arrived += r.isError ? 0 : 1; });
  }
  ASSERT_TRUE(
      runUntil([&] { return inFlight == static_cast<int>(engine::HttpClient::kDownloadsAtOnce); }));
  // The loop turns on while the server holds them: no further connection is let through.
  int turns = 0;
  runUntil([&] { return ++turns == 40; });
  EXPECT_EQ(mostInFlight, static_cast<int>(engine::HttpClient::kDownloadsAtOnce));
  // Only the running downloads hold a part file; the waiting ones have opened nothing yet.
  EXPECT_EQ(entries().size(), engine::HttpClient::kDownloadsAtOnce);
  server.openGate();
  runUntilIdle();
  EXPECT_EQ(arrived, kPictures);
  EXPECT_LE(mostInFlight, engine::HttpClient::kHostConnections);
}

// A data call asked for while a list's pictures are held still gets its answer: the pictures
// never take every connection to the host.
TEST_F(HttpDownloadTest, ADataCallNeverWaitsBehindPictures) {
  for (int i = 0; i < 10; ++i) {
    client->download(server.url("/heldpicture?n=" + std::to_string(i)),
                     "m_" + std::to_string(i) + ".jpg", Dir::Temporary, [](const HttpResult&) {});
  }
  std::optional<HttpResult> answer;
  client->post(server.url("/echo"), "a=1", [&](const HttpResult& r) { answer = r; });
  ASSERT_TRUE(runUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(answer->body, "echoed");
  EXPECT_LE(inFlight, static_cast<int>(engine::HttpClient::kDownloadsAtOnce));
  server.openGate();
  runUntilIdle();
}

// One address asked for into one file by many callers while it runs: one transfer, and each
// caller's handler, unless that caller cancelled; the transfer stops only when all have.
TEST_F(HttpDownloadTest, CallersOfOneAddressShareOneTransfer) {
  int heard = 0;
  std::vector<engine::Handle> callers;
  for (int i = 0; i < 5; ++i) {
    callers.push_back(client->download(server.url("/heldpicture"), "m_post.jpg", Dir::Temporary,
                                       [&](const HttpResult& r) {
                                         EXPECT_FALSE(r.isError);
                                         ++heard;
                                       }));
  }
  callers[1].cancel();
  callers[3].cancel();
  server.openGate();
  runUntilIdle();
  EXPECT_EQ(heard, 3);
  EXPECT_EQ(contents(), "held picture");
  EXPECT_EQ(received().size(), 1u);

  // Asked for again once it has ended: a fresh transfer. Every caller cancelled: nothing runs.
  std::vector<engine::Handle> again;
  for (int i = 0; i < 3; ++i) {
    again.push_back(client->download(server.url("/picture"), "m_post.jpg", Dir::Temporary,
                                     [&](const HttpResult&) { ++heard; }));
  }
  for (const auto& h : again) h.cancel();
  runUntilIdle();
  EXPECT_EQ(heard, 3);
  EXPECT_EQ(contents(), "held picture");
  EXPECT_EQ(entries(), std::vector<std::string>{"m_post.jpg"});
}

}  // namespace
