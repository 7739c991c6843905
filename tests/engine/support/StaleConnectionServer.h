#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace enginetest {

// A bare HTTP/1.1 server on 127.0.0.1 whose kept-alive connections die at the worst moment: it
// answers the first request of each connection ("ok", connection kept open), but reads every
// later request on that connection whole, body included, and then closes it without a word.
class StaleConnectionServer {
 public:
  StaleConnectionServer();
  ~StaleConnectionServer();
  StaleConnectionServer(const StaleConnectionServer&) = delete;
  StaleConnectionServer& operator=(const StaleConnectionServer&) = delete;

  std::string url(const std::string& path) const;
  // Every request body read whole, answered or not, in arrival order.
  std::vector<std::string> bodies();

 private:
  struct Connection {
    int fd = -1;
    std::string buffer;
    int served = 0;
  };
  void serve();
  // False when the connection is to be closed.
  bool readFrom(Connection& connection);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::string> bodies_;
  std::thread thread_;
};

}  // namespace enginetest
