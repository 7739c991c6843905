/*
 * Sets up the loopback routes and starts the server in the constructor, after the last route is
 * added. Handlers run on the server's threads while the client works on the loop that the test
 * turns, so request data crosses over under receivedMutex and the in-flight counts are atomic. A
 * test starts a request, turns the loop with runUntil() or runUntilIdle(), then looks at
 * received().
 */
#include "support/HttpFixture.h"

#include <algorithm>
#include <string>

namespace enginetest {

HttpFixture::HttpFixture() : client(std::make_unique<engine::HttpClient>(loop, temp.dirs)) {
  auto& s = server.server();
  s.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
    record(req);
    res.set_content("echoed", "text/plain");
  });
  s.Post("/status500", [this](const httplib::Request& req, httplib::Response& res) {
    record(req);
    res.status = 500;
    res.set_content(R"({"status":"OK"})", "application/json");
  });
  s.Post("/hold", [this](const httplib::Request& req, httplib::Response& res) {
    record(req);
    server.waitAtGate();
    res.set_content("held", "text/plain");
  });
  s.Get("/picture", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("fresh picture", "image/jpeg");
  });
  s.Get("/heldpicture", [this](const httplib::Request& req, httplib::Response& res) {
    record(req);
    const int now = ++inFlight;
    // Raises the maximum without a lock. A failed exchange reloads most, so the comparison runs
    // again: if another handler has stored 2 meanwhile, a handler with now at 1 stops and leaves
    // the 2 in place.
    for (int most = mostInFlight; now > most && !mostInFlight.compare_exchange_weak(most, now);) {
    }
    server.waitAtGate();
    --inFlight;
    res.set_content("held picture", "image/jpeg");
  });
  s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("not found", "text/plain");
  });
  s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(1000, "image/jpeg", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("0123456789", 10);
      return false;  // drops the connection mid-answer
    });
  });
  s.Post("/upload", [this](const httplib::Request& req, httplib::Response& res) {
    record(req);
    res.set_content("stored", "text/plain");
  });
  s.Post("/upload500", [this](const httplib::Request& req, httplib::Response& res) {
    record(req);
    res.status = 500;
    res.set_content("refused", "text/plain");
  });
  auto bytes = [](const httplib::Request& req, httplib::Response& res) {
    const std::size_t n = std::stoul(req.get_param_value("n"));
    if (req.get_param_value("chunked") != "1") {
      res.set_content(std::string(n, 'x'), "application/octet-stream");
      return;
    }
    res.set_chunked_content_provider(
        "application/octet-stream",
        [n, sent = std::size_t{0}](size_t, httplib::DataSink& sink) mutable {
          // Sends at most 1 MiB per call, with sent kept in the lambda between calls. For n =
          // 1048577 the first call sends 1048576 bytes and the second sends 1 and ends the answer;
          // for n = 0 nothing is written and the first call ends it.
          const std::size_t piece = std::min<std::size_t>(n - sent, 1u << 20);
          const std::string chunk(piece, 'x');
          if (piece > 0 && !sink.write(chunk.data(), piece)) return false;
          sent += piece;
          if (sent == n) sink.done();
          return true;
        });
  };
  s.Get("/bytes", bytes);
  s.Post("/bytes", bytes);
  server.start();
}

std::string HttpFixture::SizedAnswer::path() const {
  return "/bytes?n=" + std::to_string(bytes) + (chunked ? "&chunked=1" : "");
}

std::vector<HttpFixture::SizedAnswer> HttpFixture::answersAround(std::size_t limit) {
  // With a limit of 1000 this gives 1000 and 1001 bytes chunked, and 1049576 bytes with the length
  // announced.
  return {{limit, true, false}, {limit + 1, true, true}, {limit + (1u << 20), false, true}};
}

void HttpFixture::useTimeouts(const engine::HttpTimeouts& timeouts) {
  client = std::make_unique<engine::HttpClient>(loop, temp.dirs, timeouts);
}

bool HttpFixture::runUntil(const std::function<bool()>& done) {
  // The condition is tested before each turn, so one that already holds succeeds without turning
  // the loop, and false means the loop went idle first.
  while (!done()) {
    if (!loop.sourcesBusy() && !loop.hasQueued()) return false;
    loop.turn(false, 50);
  }
  return true;
}

void HttpFixture::runUntilIdle() {
  while (loop.sourcesBusy() || loop.hasQueued()) loop.turn(false, 50);
}

std::vector<ReceivedRequest> HttpFixture::received() {
  // Returns a copy made under the lock, as handlers may still be appending.
  std::lock_guard lock(receivedMutex);
  return receivedRequests;
}

void HttpFixture::record(const httplib::Request& request) {
  std::lock_guard lock(receivedMutex);
  receivedRequests.push_back({request.method, request.path,
                              request.get_header_value("Content-Type"), request.body,
                              request.params});
}

}  // namespace enginetest
