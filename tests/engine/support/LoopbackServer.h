#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "support/HttpLib.h"

namespace enginetest {

// An HTTP(S) server on 127.0.0.1 at a free port, run in its own thread. Add routes to server()
// before start(). Handlers that must hold their answer wait on the gate, which opens when the
// test says so, or at the latest when the server goes away.
class LoopbackServer {
 public:
  LoopbackServer();
  // Serves https with this certificate and key instead.
  LoopbackServer(const std::filesystem::path& certFile, const std::filesystem::path& keyFile);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& server() { return *server_; }
  void start();
  std::string url(const std::string& path) const;

  // Blocks a server thread until the gate opens.
  void waitAtGate();
  void openGate();

 private:
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme);

  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> listenEnded_{false};
  std::mutex mutex_;
  std::condition_variable gateChanged_;
  bool gateOpen_ = false;
};

}  // namespace enginetest
