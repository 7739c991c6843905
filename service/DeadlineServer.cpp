#include "service/DeadlineServer.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace standin {
namespace {

using Clock = std::chrono::steady_clock;

// How often the wait for a connection's next request looks whether the server is stopping.
constexpr int kSliceMs = 100;

int millisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::clamp<long long>(left.count(), 0, 60 * 60 * 1000));
}

// Waits for the socket to become readable or writable before the deadline.
bool ready(socket_t sock, short events, Clock::time_point deadline) {
  for (;;) {
    const int wait = millisecondsUntil(deadline);
    if (wait <= 0) return false;
    pollfd watched{sock, events, 0};
    const int n = ::poll(&watched, 1, wait);
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
}

// One connection's socket as the server library reads and writes it, with deadlines for each
// request's headers, for the whole request, and for the whole answer.
class DeadlineStream final : public httplib::Stream {
 public:
  DeadlineStream(socket_t sock, const ClientTimes& times) : sock_(sock), times_(times) {}

  // Starts the clocks of the next request and its answer.
  void beginRequest() {
    const auto now = Clock::now();
    requestDeadline_ = now + times_.request;
    readDeadline_ = std::min(requestDeadline_, now + times_.headers);
    headerEnd_ = 0;
    writeStarted_ = false;
  }
  bool hasBuffered() const { return begin_ < end_; }

  bool is_readable() const override { return hasBuffered() || ready(sock_, POLLIN, readDeadline_); }
  bool is_writable() const override { return ready(sock_, POLLOUT, writeDeadline()); }

  ssize_t read(char* ptr, size_t size) override {
    if (!hasBuffered()) {
      if (!ready(sock_, POLLIN, readDeadline_)) return -1;
      // Large reads (bodies) go straight to the caller; header lines come byte by byte and are
      // served from the buffer.
      if (size >= sizeof buffer_) {
        const ssize_t got = ::recv(sock_, ptr, size, 0);
        if (got > 0) passedOn(ptr, static_cast<std::size_t>(got));
        return got;
      }
      const ssize_t got = ::recv(sock_, buffer_, sizeof buffer_, 0);
      if (got <= 0) return got;
      begin_ = 0;
      end_ = static_cast<std::size_t>(got);
    }
    const std::size_t n = std::min(size, end_ - begin_);
    std::memcpy(ptr, buffer_ + begin_, n);
    begin_ += n;
    passedOn(ptr, n);
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (!ready(sock_, POLLOUT, writeDeadline())) return -1;
    return ::send(sock_, ptr, size, MSG_NOSIGNAL);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    address(::getpeername, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    address(::getsockname, ip, port);
  }
  socket_t socket() const override { return sock_; }

 private:
  // Watches the bytes handed to the library for the blank line that ends the headers; from
  // there on the body has the rest of the request's time.
  void passedOn(const char* bytes, std::size_t size) {
    static constexpr char kEnd[] = "\r\n\r\n";
    for (std::size_t i = 0; i < size && headerEnd_ < 4; ++i) {
      headerEnd_ = bytes[i] == kEnd[headerEnd_] ? headerEnd_ + 1 : (bytes[i] == '\r' ? 1 : 0);
      if (headerEnd_ == 4) readDeadline_ = requestDeadline_;
    }
  }

  Clock::time_point writeDeadline() const {
    if (!writeStarted_) {
      writeStarted_ = true;
      writeDeadline_ = Clock::now() + times_.answer;
    }
    return writeDeadline_;
  }

  template <typename Lookup>
  void address(Lookup lookup, std::string& ip, int& port) const {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    ip.clear();
    port = 0;
    if (lookup(sock_, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return;
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    if (::getnameinfo(reinterpret_cast<sockaddr*>(&storage), length, host, sizeof host, service,
                      sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
      ip = host;
      port = std::atoi(service);
    }
  }

  socket_t sock_;
  ClientTimes times_;
  Clock::time_point requestDeadline_ = Clock::now();
  Clock::time_point readDeadline_ = Clock::now();
  // How much of "\r\n\r\n" the latest bytes matched; 4 once the headers are in.
  int headerEnd_ = 0;
  mutable Clock::time_point writeDeadline_ = Clock::now();
  mutable bool writeStarted_ = false;
  char buffer_[4096];
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

}  // namespace

bool DeadlineServer::widenBacklog(int connections) {
  // listen() on a socket that listens already sets its queue anew.
  return svr_sock_ != INVALID_SOCKET && ::listen(svr_sock_, connections) == 0;
}

bool DeadlineServer::awaitRequest(socket_t sock, std::chrono::milliseconds within) const {
  const auto deadline = Clock::now() + within;
  while (svr_sock_ != INVALID_SOCKET) {
    const int wait = std::min(millisecondsUntil(deadline), kSliceMs);
    if (wait <= 0) return false;
    pollfd watched{sock, POLLIN, 0};
    const int n = ::poll(&watched, 1, wait);
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
  return false;
}

bool DeadlineServer::process_and_close_socket(socket_t sock) {
  // The library's own loop over a kept-alive connection, with this stream in place of its
  // socket stream.
  DeadlineStream stream(sock, times_);
  bool ok = true;
  for (std::size_t left = keep_alive_max_count_; left > 0; --left) {
    const bool first = left == keep_alive_max_count_;
    if (!stream.hasBuffered() && !awaitRequest(sock, first ? times_.firstRequest : times_.idle))
      break;
    if (svr_sock_ == INVALID_SOCKET) break;
    stream.beginRequest();
    bool closed = false;
    ok = process_request(stream, left == 1, closed, nullptr);
    if (!ok || closed) break;
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return ok;
}

}  // namespace standin
