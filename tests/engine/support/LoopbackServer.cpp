#include "support/LoopbackServer.h"

#include <chrono>

namespace enginetest {

LoopbackServer::LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), "http") {}

LoopbackServer::LoopbackServer(const std::filesystem::path& certFile,
                               const std::filesystem::path& keyFile)
    : LoopbackServer(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str()),
                     "https") {}

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme)
    : server_(std::move(server)), scheme_(std::move(scheme)) {
  // Binding here means the port accepts connections before the serving thread runs.
  port_ = server_->bind_to_any_port("127.0.0.1");
}

LoopbackServer::~LoopbackServer() {
  openGate();
  if (thread_.joinable()) {
    // stop() only reaches a server that has begun listening.
    while (!server_->is_running() && !listenEnded_) std::this_thread::yield();
    server_->stop();
    thread_.join();
  }
}

void LoopbackServer::start() {
  thread_ = std::thread([this] {
    server_->listen_after_bind();
    listenEnded_ = true;
  });
}

std::string LoopbackServer::url(const std::string& path) const {
  return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::waitAtGate() {
  std::unique_lock lock(mutex_);
  // A bound, so a broken test fails instead of hanging.
  gateChanged_.wait_for(lock, std::chrono::seconds(30), [this] { return gateOpen_; });
}

void LoopbackServer::openGate() {
  {
    std::lock_guard lock(mutex_);
    gateOpen_ = true;
  }
  gateChanged_.notify_all();
}

}  // namespace enginetest
