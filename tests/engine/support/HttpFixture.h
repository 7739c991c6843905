#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/net/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/TempDirectories.h"

namespace enginetest {

// What the loopback server received.
struct ReceivedRequest {
  std::string method;
  std::string path;
  std::string contentType;
  std::string body;
  httplib::Params params;
};

// A client on the loop, against a loopback server with these routes:
//   POST /echo          200, answers "echoed"
//   POST /status500     500 with a JSON body
//   POST /hold          answers "held" once the gate opens
//   GET  /picture       200 "fresh picture"
//   GET  /heldpicture   200 "held picture" once the gate opens, counting the answers in flight
//   GET  /missing       404 "not found"
//   GET  /cut           promises 1000 bytes, sends 10, then drops the connection
//   POST /upload        200 "stored"
//   POST /upload500     500 "refused"
//   GET, POST /bytes?n=N[&chunked=1]  N bytes of "x", announced or (chunked) not
struct HttpFixture : ::testing::Test {
  // An answer of /bytes, sized against a limit.
  struct SizedAnswer {
    std::size_t bytes;
    bool chunked;
    bool overLimit;
    std::string path() const;
  };
  // At the limit; one byte over it, counted as it arrives (no length announced); a megabyte
  // over it, announced.
  static std::vector<SizedAnswer> answersAround(std::size_t limit);

  HttpFixture();

  // Makes a new client with these time limits.
  void useTimeouts(const engine::HttpTimeouts& timeouts);
  // Turns the loop (waiting on the network) until done() or nothing is left to wait for.
  bool runUntil(const std::function<bool()>& done);
  void runUntilIdle();
  std::vector<ReceivedRequest> received();

  TempDirectories temp;
  engine::VirtualClock clock;
  engine::Loop loop{clock, 60};
  // Filled from the server's threads; declared before the server, which stops first.
  std::mutex receivedMutex;
  std::vector<ReceivedRequest> receivedRequests;
  // The answers of /heldpicture being held, and the most held at once.
  std::atomic<int> inFlight{0};
  std::atomic<int> mostInFlight{0};
  LoopbackServer server;
  std::unique_ptr<engine::HttpClient> client;

 private:
  void record(const httplib::Request& request);
};

}  // namespace enginetest
