#pragma once

#include <chrono>

#include "service/HttpLib.h"

namespace standin {

// How long a client may take on one connection, so that a slow one cannot hold a worker for
// long. Any real client sends a request's line and headers at once.
struct ClientTimes {
  // To begin the next request on a kept-alive connection.
  std::chrono::milliseconds idle{1000};
  // To send the request line and headers, however they trickle in.
  std::chrono::milliseconds headers{1000};
  // To send one whole request, its body included.
  std::chrono::milliseconds request{10000};
  // To take one whole answer.
  std::chrono::milliseconds answer{10000};
  // To begin the first request on a new connection.
  std::chrono::milliseconds firstRequest{1000};
};

// The HTTP server with a deadline on every request and answer, not only on each single read
// or write: a client that drips one header line every few seconds is cut off when its request
// time is up, so a few dozen of them cannot keep the workers from every other call.
class DeadlineServer : public httplib::Server {
 public:
  explicit DeadlineServer(ClientTimes times) : times_(times) {}

  // Lets the bound socket queue this many connections that wait to be accepted: the library
  // keeps only five, and clients past them wait a second or more to connect.
  bool widenBacklog(int connections);

 private:
  bool process_and_close_socket(socket_t sock) override;
  // Waits until the next request begins, `within` from now; false when the client stays silent
  // or the server stops.
  bool awaitRequest(socket_t sock, std::chrono::milliseconds within) const;

  ClientTimes times_;
};

}  // namespace standin
