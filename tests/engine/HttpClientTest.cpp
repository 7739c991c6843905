/*
 * Runs the HTTP client against local test servers and checks what callers may rely on. Starting a
 * post, download or upload never runs its handler: pumping the client moves the transfer along,
 * its completion goes into the loop's queue, and a turn of the loop runs the handler. Tests
 * therefore keep the result from the handler and run client and loop until it is there. A result
 * separates transport failure, isError, from the HTTP status, and posts and uploads treat an error
 * status differently.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/FormEncoder.h"
#include "support/HttpFixture.h"
#include "support/LoopbackServer.h"
#include "support/SelfSignedCertificate.h"
#include "support/StaleConnectionServer.h"

namespace {

using engine::Handle;
using engine::HttpResult;
using enginetest::HttpFixture;

using HttpClientTest = HttpFixture;

TEST_F(HttpClientTest, PostDeliversTheFormAsTypedAndGivesStatusAndBody) {
  // Holds the characters that form encoding must escape. Sent raw, the & would end the field after
  // "a" and start a second one named b, and the + would be read back as a blank.
  const std::string typed = "a&b=c+d\nline two é";
  engine::FormEncoder form;
  form.add("action", "add").add("description", typed);
  std::optional<HttpResult> result;
  client->post(server.url("/echo"), form.text(), [&](const HttpResult& r) { result = r; });
  ASSERT_TRUE(runUntil([&] { return result.has_value(); }));

  EXPECT_FALSE(result->isError);
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(result->body, "echoed");
  auto got = received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(got[0].body, form.text());
  // The body check above compares the bytes sent; this one compares what the server decodes from
  // them with the typed text.
  EXPECT_EQ(got[0].params.find("description")->second, typed);
}

TEST_F(HttpClientTest, ErrorStatusWithABodyIsNoTransportError) {
  std::optional<HttpResult> result;
  client->post(server.url("/status500"), "action=x", [&](const HttpResult& r) { result = r; });
  ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
  EXPECT_FALSE(result->isError);
  // For a post, isError stays false on a 500 and the body is kept, so a caller has to look at the
  // status itself.
  EXPECT_EQ(result->status, 500);
  EXPECT_EQ(result->body, R"({"status":"OK"})");
}

TEST_F(HttpClientTest, AnAnswerOverItsLimitFailsWhileItArrives) {
  // The limit is read from the default HttpLimits, so the cases move along when that default
  // changes.
  const std::size_t limit = engine::HttpLimits{}.answerBytes;
  for (const auto& c : answersAround(limit)) {
    std::optional<HttpResult> result;
    client->post(server.url(c.path()), "action=get", [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(runUntil([&] { return result.has_value(); })) << c.path();
    EXPECT_EQ(result->isError, c.overLimit) << c.path();
    if (!c.overLimit) {
      EXPECT_EQ(result->body.size(), c.bytes);
    }
    // Holds for the failed answers too: a result never carries more than the limit, even when the
    // server sent more.
    EXPECT_LE(result->body.size(), limit);
  }
}

TEST_F(HttpClientTest, APostReachesTheServiceOnceWhenAKeptConnectionDiesUnderIt) {
  // The second post would go out on the connection the first one kept, which the server reads
  // and drops: it must not be sent again behind the caller's back.
  enginetest::StaleConnectionServer stale;
  std::vector<HttpResult> results;
  for (const std::string body : {"save=1", "save=2"}) {
    client->post(stale.url("/save"), body, [&](const HttpResult& r) { results.push_back(r); });
    // Read after the post has started but still the old count, because the handler cannot run
    // before the loop turns. The second round thus waits for 2 results.
    const auto want = results.size() + 1;
    ASSERT_TRUE(runUntil([&] { return results.size() == want; })) << body;
  }
  EXPECT_EQ(stale.bodies(), (std::vector<std::string>{"save=1", "save=2"}));
  for (const auto& r : results) {
    EXPECT_FALSE(r.isError);
    EXPECT_EQ(r.body, "ok");
  }
}

TEST_F(HttpClientTest, HandlersRunInCompletionOrderNotSendingOrder) {
  std::vector<std::string> log;
  // The server holds this answer until its gate opens, and only the second post's handler opens
  // it. The request sent first is therefore sure to complete last.
  client->post(server.url("/hold"), "", [&](const HttpResult& r) { log.push_back(r.body); });
  client->post(server.url("/echo"), "", [&](const HttpResult& r) {
    log.push_back(r.body);
    server.openGate();
  });
  ASSERT_TRUE(runUntil([&] { return log.size() == 2; }));
  EXPECT_EQ(log, (std::vector<std::string>{"echoed", "held"}));
}

TEST_F(HttpClientTest, CancelledRequestNeverRunsItsHandler) {
  bool ran = false;
  // In flight.
  Handle held = client->post(server.url("/hold"), "", [&](const HttpResult&) { ran = true; });
  EXPECT_TRUE(held.pending());
  held.cancel();
  held.cancel();  // idempotent
  EXPECT_FALSE(held.pending());
  // Cancelling ends the transfer at once; the client does not go on counting it as work.
  EXPECT_FALSE(client->busy());

  // Completed, its completion already queued but not yet run.
  Handle queued = client->post(server.url("/echo"), "", [&](const HttpResult&) { ran = true; });
  while (client->busy()) client->pump(50);
  // Pumping the client alone finishes the transfer without turning the loop, so the completion is
  // caught between being queued and being run.
  ASSERT_TRUE(loop.hasQueued());
  queued.cancel();

  // Two completions queued in one batch, each handler cancelling the other: whichever runs
  // first, the other never does.
  Handle a, b;
  // Both handles are declared before either post because each handler captures the other one by
  // reference. They are assigned by the time a handler can run.
  int pairRuns = 0;
  a = client->post(server.url("/echo"), "", [&](const HttpResult&) {
    ++pairRuns;
    b.cancel();
  });
  b = client->post(server.url("/echo"), "", [&](const HttpResult&) {
    ++pairRuns;
    a.cancel();
  });
  while (client->busy()) client->pump(50);

  // Drains everything left, so that a handler which wrongly survived its cancel would show in the
  // counts below.
  runUntilIdle();
  EXPECT_EQ(pairRuns, 1);
  EXPECT_FALSE(ran);
}

TEST_F(HttpClientTest, RefusedAddressFailsThroughTheQueueNeverInsideTheCall) {
  std::vector<HttpResult> results;
  auto keep = [&](const HttpResult& r) { results.push_back(r); };
  client->post("http://service.example.nl/account.php", "action=x", keep);
  client->download("http://service.example.nl/uploads/a.jpg", "a.jpg", engine::Dir::Temporary,
                   keep);
  client->upload("ftp://127.0.0.1/upload.php", temp.root / "none.jpg", "image/jpeg", 0, keep);
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(client->busy());

  // One turn delivers all three failures. Status 0 marks that no HTTP answer was received.
  loop.turn(false);
  ASSERT_EQ(results.size(), 3u);
  for (const auto& r : results) {
    EXPECT_TRUE(r.isError);
    EXPECT_EQ(r.status, 0);
  }
}

TEST_F(HttpClientTest, HttpsPeerMustBeTrusted) {
  const auto cert = temp.root / "cert.pem";
  const auto key = temp.root / "key.pem";
  ASSERT_TRUE(enginetest::writeSelfSignedCertificate(cert, key));
  enginetest::LoopbackServer tls(cert, key);
  // Atomic because the server handles requests on a thread of its own while the test reads the
  // flag.
  std::atomic<bool> reached{false};
  tls.server().Post("/echo", [&](const httplib::Request&, httplib::Response& res) {
    reached = true;
    res.set_content("echoed", "text/plain");
  });
  tls.start();

  std::optional<HttpResult> result;
  client->post(tls.url("/echo"), "action=x", [&](const HttpResult& r) { result = r; });
  ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
  EXPECT_TRUE(result->isError);
  // An error alone could also come after the request was delivered. The flag shows that the client
  // broke off before the form reached the handler.
  EXPECT_FALSE(reached);
}

TEST_F(HttpClientTest, TimeOutsFailTheTransfer) {
  // Short data-call limit; uploads keep a long default but this one gives its own.
  useTimeouts({.connectMs = 30000, .totalMs = 200, .uploadMs = 90000});
  const auto file = temp.dirs.file("photo.jpg", engine::Dir::Documents);
  // The temporary stream closes at the end of this statement, so the bytes are on file before the
  // upload opens it.
  std::ofstream(file) << "jpeg bytes";

  std::optional<HttpResult> post, upload;
  client->post(server.url("/hold"), "", [&](const HttpResult& r) { post = r; });
  // The 200 ms given here takes the place of the 90000 ms default. Nothing in this test opens the
  // gate, so only the time-outs can end the two transfers.
  client->upload(server.url("/hold"), file, "image/jpeg", 200,
                 [&](const HttpResult& r) { upload = r; });
  ASSERT_TRUE(runUntil([&] { return post && upload; }));
  EXPECT_TRUE(post->isError);
  EXPECT_TRUE(upload->isError);
}

TEST_F(HttpClientTest, UploadSendsTheFileAndReportsProgressBeforeItsCompletion) {
  const std::string bytes(200000, 'j');
  const auto file = temp.dirs.file("post_1_20240305.jpg", engine::Dir::Documents);
  std::ofstream(file, std::ios::binary) << bytes;

  std::vector<std::string> log;
  std::int64_t lastSent = 0, lastTotal = 0;
  std::optional<HttpResult> result;
  client->upload(
      server.url("/upload?type=posts&filename=post_1_20240305.jpg"), file, "image/jpeg", 90000,
      [&](const HttpResult& r) {
        log.push_back("done");
        result = r;
      },
      [&](std::int64_t sent, std::int64_t total) {
        // Consecutive reports are folded into one entry, as their number depends on how the bytes
        // are sent. A report after the completion would still show, as a third entry.
        if (log.empty() || log.back() != "progress") log.push_back("progress");
        lastSent = sent;
        lastTotal = total;
      });
  ASSERT_TRUE(runUntil([&] { return result.has_value(); }));

  EXPECT_FALSE(result->isError);
  EXPECT_EQ(result->body, "stored");
  EXPECT_EQ(log, (std::vector<std::string>{"progress", "done"}));
  EXPECT_EQ(lastTotal, static_cast<std::int64_t>(bytes.size()));
  // The last report has to reach the full size, 200000 of 200000 bytes.
  EXPECT_EQ(lastSent, lastTotal);
  auto got = received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].contentType, "image/jpeg");
  EXPECT_EQ(got[0].body, bytes);
  EXPECT_EQ(got[0].params.find("filename")->second, "post_1_20240305.jpg");
}

TEST_F(HttpClientTest, UploadFailsOnAnErrorStatusOrAMissingFile) {
  const auto file = temp.dirs.file("photo.jpg", engine::Dir::Documents);
  std::ofstream(file) << "jpeg bytes";
  std::optional<HttpResult> refused, missing;
  client->upload(server.url("/upload500"), file, "image/jpeg", 0,
                 [&](const HttpResult& r) { refused = r; });
  client->upload(server.url("/upload"), temp.dirs.file("gone.jpg", engine::Dir::Documents),
                 "image/jpeg", 0, [&](const HttpResult& r) { missing = r; });
  ASSERT_TRUE(runUntil([&] { return refused && missing; }));
  // Unlike a post, an upload counts an error status as a failure, though the status is still
  // passed on.
  EXPECT_TRUE(refused->isError);
  EXPECT_EQ(refused->status, 500);
  EXPECT_TRUE(missing->isError);
  // Two uploads but one request: the missing file fails without the server receiving anything.
  EXPECT_EQ(received().size(), 1u);
}

}  // namespace
