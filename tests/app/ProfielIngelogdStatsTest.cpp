// The statistics tab of the own profile: the request shortly after the page is built, the
// counts as the answer gives them beside the picture's headings, and answers that come when
// the tab is no longer shown.
#include <string>
#include <vector>

#include "ProfielIngelogdTest.h"
#include "app/account/UserStats.h"
#include "engine/data/JsonValue.h"

namespace mivaratest {
namespace {

using standin::Fault;
using standin::FaultKind;

constexpr const char* kConnection = "Fout / Controleer je internetverbinding. / OK";

// There is no SetUp here: the first test must set the account's date before the service gets the
// user, so each fixture test boots or opens the screen itself.
class ProfielStatsTest : public ProfielIngelogdTest {
 protected:
  // Two posts of the user, and reactions on them from a friend and on the friend's post.
  void seedActivity() {
    // Needs boot() to have run, since user.id comes from the seeded account. Seen from Anna this
    // makes 2 posts (Bep's is not hers), one like and one troost received, and one schouder given.
    const auto bep = service().seed().createUser({"Bep", "bep@voorbeeld.nl", digestOf("x1x1x1x1")});
    standin::PostSeed post;
    post.userId = user.id;
    post.description = "Eerste wandeling";
    const auto first = service().seed().createPost(post);
    post.description = "Tweede wandeling";
    service().seed().createPost(post);
    standin::PostSeed other;
    other.userId = bep.id;
    other.description = "Van Bep";
    const auto bepsPost = service().seed().createPost(other);
    standin::ReactionSeed fromBep;
    fromBep.postId = first;
    fromBep.userId = bep.id;
    fromBep.like = true;
    fromBep.troost = true;
    service().seed().addReaction(fromBep);
    standin::ReactionSeed fromAnna;
    fromAnna.postId = bepsPost;
    fromAnna.userId = user.id;
    fromAnna.schouder = true;
    service().seed().addReaction(fromAnna);
  }
  std::vector<standin::LoggedRequest> statsRequests() {
    return service().requests().to("account.php", "userdata_stats");
  }
  bool showsStats() { return screen().showsText("Mivara gebruiker sinds: "); }
};

TEST_F(ProfielStatsTest, TheCountsComeShortlyAfterTheTabIsBuiltAndShowAsTheyCome) {
  // Set before boot(), which creates the service's user from this record. The page should show it
  // as 05-03-2024: day first, time dropped.
  account.dateCreated = "2024-03-05 09:15:00";
  for (const auto forms : {standin::ValueForms::Mode::Given, standin::ValueForms::Mode::Swapped}) {
    for (const auto& device : {DeviceProfiles::desktop(), DeviceProfiles::tallIPhone()}) {
      SCOPED_TRACE(device.model +
                   (forms == standin::ValueForms::Mode::Given ? " given" : " swapped"));
      // The steps of open() are taken one by one so that the value forms and the activity can be
      // put in between. Each boot makes a new harness, so nothing seeded in one of the four runs
      // is left in the next.
      boot(device);
      service().setValueForms(forms);
      seedActivity();
      signInAndOpen();
      service().requests().clear();
      chooseTab("statistieken");  // the page is built now
      // chooseTab() has already waited 200 ms, so this stops 399 ms after the tap; the request is
      // due at 400, which is 200 ms after the page is built. Waiting for the network before
      // looking at the log gives a request sent too early the time to arrive there.
      wait(199);
      ASSERT_TRUE(person().waitForNetwork());
      EXPECT_TRUE(statsRequests().empty());
      // Held at the service, so the indicator can be seen while the request runs.
      service().faults().add("account.php", "userdata_stats", Fault{FaultKind::Hold});
      wait(1);
      ASSERT_TRUE(person().waitForNetworkUntil(
          [&] { return service().faults().heldCount("account.php", "userdata_stats") == 1; }));
      EXPECT_TRUE(screen().indicatorShown());
      service().faults().release("account.php", "userdata_stats");
      ASSERT_TRUE(person().waitForNetwork());
      EXPECT_FALSE(screen().indicatorShown());
      ASSERT_EQ(statsRequests().size(), 1u);
      EXPECT_EQ(statsRequests()[0].fieldNames(),
                (std::vector<std::string>{"action", "sessionid", "uniqueuserid"}));
      EXPECT_EQ(statsRequests()[0].field("uniqueuserid"), user.uniqueuserid);

      const auto picture = [&] {
        for (const auto& o : screen().objects())
          if (o.image == "images/profiel_jouw_overzicht.png") return o.bounds;
        return engine::Bounds{};
      }();
      EXPECT_NEAR(picture.xMin, 17, kNear);
      EXPECT_NEAR(picture.yMin, topY() + 90, kNear);
      struct Line {
        const char* text;
        double x, y;
      };
      for (const Line& l : {Line{"Mivara gebruiker sinds: 05-03-2024", 30, 155},
                            Line{"Aantal geplaatste posts: 2", 30, 197}, Line{"Like ", 30, 230},
                            Line{"Sterkte wensen ", 30, 285}, Line{"Troost geven ", 30, 340},
                            Line{"Schouderklopje ", 30, 395}}) {
        SCOPED_TRACE(l.text);
        const auto t = screen().findText(l.text);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->text, l.text);
        EXPECT_NEAR(t->bounds.xMin, l.x, kNear);
        // The y values are noted from topY, as the picture's 90 is, so taking 90 off gives the
        // distance to the picture. The first line, at 155, must stand 65 below the picture's top
        // on either device.
        EXPECT_NEAR(t->bounds.yMin - picture.yMin, l.y - 90, kNear);
      }
      // Received and given, beside each heading, in the order of the page.
      std::vector<std::string> counts;
      for (const auto& text : screen().texts())
        if (text.starts_with("Ontvangen: ") || text.starts_with("Uitgedeeld: "))
          counts.push_back(text);
      // Pairs for like, sterkte, troost and schouder: Bep's reaction gives the received 1 in the
      // first and third, Anna's own the given 1 in the last.
      EXPECT_EQ(counts, (std::vector<std::string>{"Ontvangen: 1", "Uitgedeeld: 0", "Ontvangen: 0",
                                                  "Uitgedeeld: 0", "Ontvangen: 1", "Uitgedeeld: 0",
                                                  "Ontvangen: 0", "Uitgedeeld: 1"}));
    }
  }
}

TEST_F(ProfielStatsTest, AnswersWithoutCountsAreToldOrPassedOver) {
  open();
  struct Case {
    const char* what;
    std::optional<FaultKind> fault;  // none: the service refuses the session pair
    std::string alert;
  };
  // The refusal has to stay last: it replaces the session id on the one account opened above, and
  // nothing puts the old one back for a case after it.
  const Case cases[] = {
      {"a failed transfer", FaultKind::DropConnection, kConnection},
      {"an empty answer", FaultKind::EmptyBody, ""},
      {"an answer that is not JSON", FaultKind::NonJsonBody, ""},
      {"a refusal", std::nullopt, kConnection},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.fault) {
      service().faults().add("account.php", "userdata_stats", Fault{*c.fault});
    } else {
      app().session().takeSessionPair("verlopen", app().profiel().profiel_UniqueUserId);
    }
    chooseTab("statistieken");
    wait(200);
    ASSERT_TRUE(person().waitForNetwork());
    EXPECT_EQ(alertText(), c.alert);
    if (!c.alert.empty()) answerAlert();
    EXPECT_FALSE(showsStats());
    EXPECT_FALSE(screen().indicatorShown());
    // Leaving the tab makes the next round's chooseTab() build the page again and so send a new
    // request.
    chooseTab("profielwijzigen");
  }
}

TEST_F(ProfielStatsTest, AnAnswerAfterGoingBackToTheFirstTabIsNotShown) {
  open();
  service().faults().add("account.php", "userdata_stats", Fault{FaultKind::Hold});
  chooseTab("statistieken");
  wait(200);
  ASSERT_TRUE(person().waitForNetworkUntil(
      [&] { return service().faults().heldCount("account.php", "userdata_stats") == 1; }));
  // The order matters: the request must be held at the service when the tab is left, and be
  // answered only after that. The late answer may then neither fill the page, raise an alert nor
  // leave the indicator on.
  chooseTab("profielwijzigen");
  service().faults().release("account.php", "userdata_stats");
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_FALSE(showsStats());
  EXPECT_EQ(alertText(), "");
  EXPECT_FALSE(screen().indicatorShown());
}

TEST_F(ProfielStatsTest, SignedOutTheTabAsksForNothing) {
  open();
  app().session().UserLogOff();
  chooseTab("statistieken");
  // Together with chooseTab() this is 600 ms, well past the 400 at which a signed-in user's
  // request goes out, so an empty log means none was sent.
  wait(400);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_TRUE(statsRequests().empty());
  EXPECT_FALSE(screen().indicatorShown());
}

TEST(UserStatsTest, ACountThatIsMissingReadsZeroAndADateThatDoesNotSplitStaysAsItCame) {
  struct Case {
    const char* answer;
    const char* since;
    const char* posts;
    const char* getLike;
  };
  // A date is turned round only when it has three parts between dashes, and a time after it is
  // dropped; 2023-11 has two parts and stays. A missing or null count becomes 0, while a missing
  // date becomes an empty text. Counts are not checked for being whole numbers, so 12a and 3.5
  // pass through.
  const Case cases[] = {
      {R"({"date_created": "2023-11-02 08:00:00", "posts": 16, "get_like": "7"})", "02-11-2023",
       "16", "7"},
      {R"({"date_created": "2023-11-02"})", "02-11-2023", "0", "0"},
      {R"({"date_created": "2 november 2023", "posts": null})", "2 november 2023", "0", "0"},
      {R"({"date_created": "2023-11", "posts": "12a"})", "2023-11", "12a", "0"},
      {R"({"posts": 3.5})", "", "3.5", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const auto answer = engine::JsonValue::parse(c.answer);
    ASSERT_TRUE(answer);
    const mivara::UserStats stats = mivara::UserStats::read(*answer);
    EXPECT_EQ(stats.since, c.since);
    EXPECT_EQ(stats.posts, c.posts);
    EXPECT_EQ(stats.getLike, c.getLike);
    // No case gives this count, so it reads 0 in each.
    EXPECT_EQ(stats.putSchouder, "0");
  }
}

}  // namespace
}  // namespace mivaratest
