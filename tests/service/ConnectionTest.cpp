#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <mutex>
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

// Two services on one port would split the connections between two stores: the second start
// fails at once and says why, the first goes on answering, and a port let go is taken again.
TEST(ServicePort, ASecondServiceOnAPortInUseRefusesToStartAndTheFirstAnswersOn) {
  Service first;
  first.start();
  ServiceOptions samePort;
  samePort.port = first.port();
  Service second(samePort);
  try {
    second.start();
    FAIL() << "a second service started on port " << first.port();
  } catch (const std::runtime_error& refused) {
    EXPECT_EQ(std::string(refused.what()),
              "the stand-in service cannot listen on 127.0.0.1:" + std::to_string(first.port()) +
                  ": the port is already in use");
  }
  EXPECT_FALSE(second.isRunning());
  httplib::Client client("127.0.0.1", first.port());
  const auto answer = client.Post("/account.php", "action=checkuser&email=a%40b.nl&password=x",
                                  "application/x-www-form-urlencoded");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(first.requests().size(), 1u);

  first.stop();
  Service again(samePort);
  EXPECT_NO_THROW(again.start());
}

// A call that fails inside the service is answered 500 with a general message and reported
// with its script, action and the error's text, and nothing of what the member sent.
TEST(CallFailures, AreReportedWithTheCallAndTheErrorButNothingTheMemberSent) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("mivara-service-failures-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);
  std::vector<std::string> reported;
  std::mutex reportedLock;
  ServiceOptions options;
  options.databasePath = (dir / "service.db").string();
  options.reportFailure = [&](const std::string& line) {
    const std::lock_guard guard(reportedLock);
    reported.push_back(line);
  };
  {
    Service service(options);
    const auto sanne = service.seed().createUser({"Sanne", "sanne@voorbeeld.nl", "geheim"});
    const std::string session = service.seed().openSession(sanne.id);
    service.start();
    // Another writer holds the store, so the service's write fails.
    ServiceDatabase other(options.databasePath);
    other.execute("BEGIN IMMEDIATE");
    httplib::Client client("127.0.0.1", service.port());
    const std::string body = "action=add&uniqueuserid=" + sanne.uniqueuserid +
                             "&sessionid=" + session +
                             "&description=Mijn+eerste+chemo&image=&privately=0";
    const auto answer = client.Post("/posts.php", body, "application/x-www-form-urlencoded");
    other.execute("ROLLBACK");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 500);
    EXPECT_EQ(nlohmann::json::parse(answer->body)["message"],
              "Er ging iets mis bij de server. Probeer het later nog eens.");
    service.stop();
    const std::lock_guard guard(reportedLock);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(reported[0].starts_with("posts.php add: ")) << reported[0];
    EXPECT_NE(reported[0].find("database is locked"), std::string::npos) << reported[0];
    for (const std::string& sent : {session, sanne.uniqueuserid, std::string("chemo")})
      EXPECT_EQ(reported[0].find(sent), std::string::npos) << reported[0];
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace standin::test
