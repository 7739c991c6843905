#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/service/ServiceFixture.h"

namespace standin::test {
namespace {

using namespace std::chrono_literals;

// A connection to the service that sends what it is given and then nothing more.
class StalledClient {
 public:
  StalledClient(int port, const std::string& start) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ =
        ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::send(fd_, start.data(), start.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(start.size());
  }
  ~StalledClient() { ::close(fd_); }
  StalledClient(const StalledClient&) = delete;
  StalledClient& operator=(const StalledClient&) = delete;
  bool connected() const { return connected_; }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

class SlowClients : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceOptions options;
    options.clientTimes = {500ms, 500ms, 2000ms, 2000ms};
    service = std::make_unique<Service>(options);
    service->clock().setNow(kNow);
    service->start();
    client = std::make_unique<httplib::Client>("127.0.0.1", service->port());
  }
};

TEST_F(SlowClients, ClientsThatStallHoldNoWorkerPastTheirTime) {
  // More stalled connections than the service has workers: some stop half way through the
  // headers, some never begin a request at all.
  std::vector<std::unique_ptr<StalledClient>> stalled;
  for (int i = 0; i < 40; ++i) {
    stalled.push_back(std::make_unique<StalledClient>(
        service->port(), "POST /account.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le"));
    stalled.push_back(std::make_unique<StalledClient>(service->port(), ""));
  }
  for (const auto& c : stalled) ASSERT_TRUE(c->connected());

  // A member's call still gets its answer, well before the library's own read time-out of
  // five seconds would have freed a worker.
  const Member sanne = member("Sanne");
  client->set_connection_timeout(3s);
  client->set_read_timeout(3s);
  const auto answer = call("friends.php", withSession("getfriends", sanne));
  EXPECT_EQ(answer["status"], "OK");
}

using FormBodies = ServiceFixture;

TEST_F(FormBodies, AFormOfAnySizeUpToTheLimitIsTakenAndALargerOneRefusedAsJson) {
  const Member sanne = member("Sanne");
  const std::string text(20000, 'a');
  const auto saved = call("driepositievedingen.php", withSession("add", sanne,
                                                                 {{"description1", text},
                                                                  {"description2", "Zon"},
                                                                  {"description3", "Bram"},
                                                                  {"moodwall", "0"}}));
  EXPECT_EQ(saved["status"], "OK");
  const auto results = service->stored().exercises();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].description1, text);

  const std::string tooLarge = "action=add&description1=" + std::string(33u << 20, 'a');
  const auto refused = post("/driepositievedingen.php", tooLarge);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 413);
  const auto body = nlohmann::json::parse(refused->body, nullptr, false);
  EXPECT_EQ(body.value("status", ""), "ERROR");
  EXPECT_FALSE(body.value("message", "").empty());
}

}  // namespace
}  // namespace standin::test
