/*
 * Runs a small poll loop on its own thread that accepts connections, collects their bytes and cuts
 * whole requests out of them. serve() owns the connections and closes one when readFrom() returns
 * false. Bodies are stored under the mutex before the server decides whether to answer, so a test
 * can see requests that got no reply. The destructor sets stop_ and joins the thread before
 * closing the listener that the thread polls.
 */
#include "support/StaleConnectionServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <list>
#include <stdexcept>

namespace enginetest {

namespace {

// Content-Length lets the client finish reading the answer while the connection stays open.
constexpr const char* kAnswer =
    "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n\r\nok";

// The length of a whole request at the start of buffer (headers and body), or 0 while it is
// incomplete.
std::size_t wholeRequest(const std::string& buffer) {
  const auto end = buffer.find("\r\n\r\n");
  if (end == std::string::npos) return 0;
  std::size_t length = 0;
  const std::string key = "\r\ncontent-length:";
  // Header names ignore case, so the search runs on a lowercased copy. The line break at the front
  // of the key keeps it from matching inside another header's name.
  std::string lower = buffer.substr(0, end);
  for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto at = lower.find(key);
  if (at != std::string::npos) length = std::strtoul(lower.c_str() + at + key.size(), nullptr, 10);
  // With the blank line found at 34 and a Content-Length of 5, the total is 34 + 4 + 5 = 43; a
  // buffer of 41 bytes still gives 0.
  const std::size_t total = end + 4 + length;
  return buffer.size() >= total ? total : 0;
}

}  // namespace

StaleConnectionServer::StaleConnectionServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  // The port was left at 0 for bind(), so the system picked a free one and getsockname() read it
  // back.
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { serve(); });
}

StaleConnectionServer::~StaleConnectionServer() {
  stop_ = true;
  thread_.join();
  ::close(listener_);
}

std::string StaleConnectionServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> StaleConnectionServer::bodies() {
  std::lock_guard lock(mutex_);
  return bodies_;
}

bool StaleConnectionServer::readFrom(Connection& c) {
  char chunk[4096];
  const ssize_t got = ::recv(c.fd, chunk, sizeof chunk, 0);
  if (got <= 0) return false;
  c.buffer.append(chunk, static_cast<std::size_t>(got));
  while (const std::size_t length = wholeRequest(c.buffer)) {
    const auto headerEnd = c.buffer.find("\r\n\r\n") + 4;
    {
      std::lock_guard lock(mutex_);
      bodies_.push_back(c.buffer.substr(headerEnd, length - headerEnd));
    }
    c.buffer.erase(0, length);
    // The first request sees 0 and is answered; the second sees 1 and ends the connection, its
    // body already recorded.
    if (c.served++ > 0) return false;
    const std::string answer = kAnswer;
    if (::send(c.fd, answer.data(), answer.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(answer.size())) {
      return false;
    }
  }
  return true;
}

void StaleConnectionServer::serve() {
  std::list<Connection> connections;
  while (!stop_) {
    std::vector<pollfd> watched{{listener_, POLLIN, 0}};
    for (const auto& c : connections) watched.push_back({c.fd, POLLIN, 0});
    // The 20 ms limit makes the loop look at stop_ again even when no traffic comes.
    if (::poll(watched.data(), watched.size(), 20) <= 0) continue;
    // Entry i of watched belongs to the connection at i - 1, so the iterator moves in step. New
    // connections are accepted after this loop, which keeps the pairing intact.
    auto it = connections.begin();
    for (std::size_t i = 1; i < watched.size(); ++i) {
      if (watched[i].revents != 0 && !readFrom(*it)) {
        ::close(it->fd);
        it = connections.erase(it);
      } else {
        ++it;
      }
    }
    if (watched[0].revents & POLLIN) {
      const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) connections.push_back({fd, "", 0});
    }
  }
  for (const auto& c : connections) ::close(c.fd);
}

}  // namespace enginetest
