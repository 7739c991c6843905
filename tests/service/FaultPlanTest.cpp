/*
 * Plans faults for a script and action, sends matching calls and checks what the caller and the
 * service are left with. Body faults replace the answer, a server error changes its status, a
 * dropped connection gives none, and a hold keeps the call waiting until the test releases it or
 * the service stops. Held calls are sent from other threads, since the sender blocks until its
 * answer comes.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "tests/service/ServiceFixture.h"

namespace standin::test {
namespace {

class Faults : public ServiceFixture {
 protected:
  void SetUp() override {
    ServiceFixture::SetUp();
    sanne = member("Sanne");
  }

  Fields totals() const { return withSession("get_new_totals", sanne); }
  Fields friendsList() const { return withSession("getfriends", sanne); }

  Member sanne;
};

TEST_F(Faults, BodyFaultsHitOnlyTheirCallAndOnlyAsOftenAsPlanned) {
  service->faults().add("posts_reactions.php", "get_new_totals", {FaultKind::NonJsonBody});
  // The 2 is how many calls the fault hits; the plan above gives no number and is used up after
  // one.
  service->faults().add("friends.php", "", {FaultKind::EmptyBody, {}, 2});

  const auto nonJson = post("/posts_reactions.php", encode(totals()));
  ASSERT_TRUE(nonJson);
  EXPECT_EQ(nonJson->status, 200);
  // The status is still 200, so a client notices this fault only when it parses the body.
  EXPECT_FALSE(nlohmann::json::accept(nonJson->body));
  EXPECT_EQ(call("posts_reactions.php", totals())["status"], "OK");  // used up

  for (int i = 0; i < 2; ++i) {
    const auto empty = post("/friends.php", encode(friendsList()));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->body, "");
  }
  EXPECT_EQ(call("friends.php", friendsList())["status"], "OK");
  EXPECT_EQ(service->requests().to("friends.php").size(), 3u);  // faulted calls are logged too

  // A given answer, and the call is not carried out.
  const Member joke = member("Joke");
  Fault given{FaultKind::Body};
  given.body = R"({"status":"OK","friends":[{"username":"Niemand"}]})";
  service->faults().add("friends.php", "insertfriend", given);
  const auto answered = post("/friends.php", encode({{"action", "insertfriend"},
                                                     {"uniquefriendid", joke.uniqueuserid},
                                                     {"sessionid", sanne.sessionid},
                                                     {"uniqueuserid", sanne.uniqueuserid}}));
  ASSERT_TRUE(answered);
  EXPECT_EQ(answered->status, 200);
  EXPECT_EQ(answered->body, given.body);
  // The planned answer said OK, yet the list is still empty: insertfriend was not run.
  EXPECT_EQ(call("friends.php", friendsList())["friends"].size(), 0u);
}

TEST_F(Faults, ABodyStandsInForTheRealAnswerOnce) {
  service->faults().add("posts_reactions.php", "get_new_totals",
                        {.kind = FaultKind::Body, .body = R"({"status":"OK","like":"15"})"});
  EXPECT_EQ(call("posts_reactions.php", totals())["like"], "15");
  EXPECT_NE(call("posts_reactions.php", totals())["like"], "15");
}

TEST_F(Faults, AServerErrorStillCarriesTheRealAnswer) {
  // Unlike a planned body, this fault lets the call run: the post is stored although the status is
  // 500.
  service->faults().add("posts.php", "add", {FaultKind::ServerError});
  const auto result = post("/posts.php", encode({{"action", "add"},
                                                 {"uniqueuserid", sanne.uniqueuserid},
                                                 {"sessionid", sanne.sessionid},
                                                 {"description", "Toch opgeslagen"},
                                                 {"image", ""},
                                                 {"privately", "0"}}));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 500);
  EXPECT_EQ(nlohmann::json::parse(result->body)["status"], "OK");
  EXPECT_EQ(service->stored().posts().size(), 1u);
}

TEST_F(Faults, ADroppedConnectionIsATransportError) {
  service->faults().add("friends.php", "getfriends", {FaultKind::DropConnection});
  const auto result = post("/friends.php", encode(friendsList()));
  EXPECT_FALSE(result);
  EXPECT_EQ(call("friends.php", friendsList())["status"], "OK");
}

TEST_F(Faults, HeldCallsCompleteInTheOrderTheTestReleasesThem) {
  service->faults().add("posts_reactions.php", "get_new_totals", {FaultKind::Hold});
  service->faults().add("friends.php", "getfriends", {FaultKind::Hold});

  std::mutex mutex;
  std::vector<std::string> completed;
  auto send = [&](const std::string& script, const Fields& fields) {
    // script and fields are copied into the thread because the parameters may be gone once send
    // returns. The mutex and the list are shared by reference, so the threads must be joined
    // before the test ends. Each thread has its own client, so a held call does not block the
    // other.
    return std::thread([&, script, fields] {
      httplib::Client own("127.0.0.1", service->port());
      const auto result =
          own.Post(("/" + script).c_str(), encode(fields), "application/x-www-form-urlencoded");
      std::lock_guard lock(mutex);
      completed.push_back(script + (result && result->status == 200 ? " OK" : " failed"));
    });
  };
  std::thread first = send("posts_reactions.php", totals());
  // Waiting here fixes the order of arrival: the second request is not sent until the first is
  // held.
  ASSERT_TRUE(service->faults().waitUntilHeld("posts_reactions.php", "get_new_totals"));
  std::thread second = send("friends.php", friendsList());
  ASSERT_TRUE(service->faults().waitUntilHeld("friends.php", "getfriends"));

  // The later request is let go first, and is answered first.
  service->faults().release("friends.php", "getfriends");
  // Joining before the next release makes sure the friends.php result is on the list first;
  // releasing both at once would leave the order to the threads.
  second.join();
  service->faults().release("posts_reactions.php", "get_new_totals");
  first.join();
  EXPECT_EQ(completed, (std::vector<std::string>{"friends.php OK", "posts_reactions.php OK"}));
}

TEST_F(Faults, StoppingLetsAHeldCallGo) {
  service->faults().add("friends.php", "getfriends", {FaultKind::Hold});
  std::thread waiting([&] {
    httplib::Client own("127.0.0.1", service->port());
    own.Post("/friends.php", encode(friendsList()), "application/x-www-form-urlencoded");
  });
  ASSERT_TRUE(service->faults().waitUntilHeld("friends.php", "getfriends"));
  // The test never releases the call, so stop() has to; otherwise join() would not return.
  service->stop();
  waiting.join();
  EXPECT_FALSE(service->isRunning());
}

}  // namespace
}  // namespace standin::test
