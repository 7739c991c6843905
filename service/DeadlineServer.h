#pragma once

#include <chrono>

#include "service/HttpLib.h"

namespace standin {

// How long a client may take on one connection, so that a slow one cannot hold a worker.
struct ClientTimes {
  // To begin a request on an open connection (the first one included).
  std::chrono::milliseconds idle{2000};
  // To send one whole request: line, headers and body, however it trickles in.
  std::chrono::milliseconds request{5000};
  // To take one whole answer.
  std::chrono::milliseconds answer{10000};
};

// The HTTP server with a deadline on every request and answer, not only on each single read
// or write: a client that drips one header line every few seconds is cut off when its request
// time is up, so a few dozen of them cannot keep the workers from every other call.
class DeadlineServer : public httplib::Server {
 public:
  explicit DeadlineServer(ClientTimes times) : times_(times) {}

 private:
  bool process_and_close_socket(socket_t sock) override;
  // Waits until the next request begins; false when the client stays silent or the server stops.
  bool awaitRequest(socket_t sock) const;

  ClientTimes times_;
};

}  // namespace standin
