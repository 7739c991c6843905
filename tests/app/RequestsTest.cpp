// The one form of every call, upload and download, checked in what the stand-in service
// received: address, field order, encoding, session pair, dummy stamp, indicator.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/account/Session.h"
#include "app/calls/CallForm.h"
#include "app/calls/CallStamp.h"
#include "app/calls/CallTable.h"
#include "app/calls/PictureName.h"
#include "app/calls/Requests.h"
#include "service/JpegImage.h"
#include "support/AppHarness.h"

namespace mivaratest {
namespace {

using mivara::Call;
using Names = std::vector<std::string>;

// 2024-03-05 12:00:00 UTC: the 5th of March in every time zone of the inhabited world.
constexpr std::time_t kFifthOfMarch = 1709640000;

// Each test starts from a launched app that is signed out. The helpers reach into the harness on
// each call and keep no reference of their own, so the fixture owns nothing but the harness.
class RequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.launch();
    ASSERT_TRUE(person().waitForNetwork());
    // Tests count requests exactly, some down to zero, so the log must start empty after the
    // launch.
    harness.service().requests().clear();
  }

  mivara::App& app() { return harness.app(); }
  mivara::Requests& requests() { return harness.app().requests(); }
  Person& person() { return harness.person(); }
  standin::RequestLog& log() { return harness.service().requests(); }
  bool indicatorShown() { return harness.screen().indicatorShown(); }
  // How many requests for this script and action the service is holding back right now; tests wait
  // on it to know that a call has really arrived.
  std::size_t held(const std::string& script, const std::string& action) {
    return harness.service().faults().heldCount(script, action);
  }

  // A member of the service whose session pair the app now holds.
  standin::SeededUser signIn() {
    // The same digest goes into the service's row and into the stored account below. If the two
    // differed, the check could not match them and the sign-in would fail.
    auto user = harness.service().seed().createUser(
        {"anna", "anna@example.nl", mivara::Requests::passwordDigest("geheim12")});
    // As after a start with this account stored: the check takes the row's id.
    EXPECT_TRUE(app().session().accountStore().rewrite(
        {"anna", "", "anna@example.nl", mivara::Requests::passwordDigest("geheim12"), "", ""}));
    app().session().checkUser();
    EXPECT_TRUE(person().waitForNetwork());
    // The id is 1 because this is the first member seeded. Picture names such as post_1_... in
    // later tests build on it.
    EXPECT_EQ(app().profiel().profiel_UserId, "1");
    // The check itself sent requests; without this they would be counted with those of the test.
    harness.service().requests().clear();
    return user;
  }

  // Writes an 8 by 8 picture of one grey (8 x 8 x 3 = 192 samples of 200) into the documents
  // directory and returns the exact bytes written, so that a test can compare them with the body
  // the service received.
  std::string writePhoto(const std::string& name) {
    const auto jpeg = standin::JpegImage(8, 8, std::vector<unsigned char>(8 * 8 * 3, 200)).encode();
    std::ofstream(harness.documentsDir() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()),
               static_cast<std::streamsize>(jpeg.size()));
    return std::string(jpeg.begin(), jpeg.end());
  }

  AppHarness harness;
};

// One line of the wire contract (tests/app/wire-contract.txt): a call as it must reach the
// service.
struct Wire {
  std::string script;
  std::string action;
  bool indicator = false;
  Names fields;  // after `action`, in order
};

// The contract as its file gives it, "#" lines left out.
std::vector<Wire> wireContract() {
  std::ifstream in(MIVARA_WIRE_CONTRACT);
  std::vector<Wire> calls;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    Wire wire;
    std::string shows;
    words >> wire.script >> wire.action >> shows;
    // Any other third word is reported as a failure together with its line, but the call is still
    // kept, as a quiet one.
    EXPECT_TRUE(shows == "indicator" || shows == "quiet") << line;
    wire.indicator = shows == "indicator";
    // What is left of the line are the field names. A line of three words gives a call without
    // fields.
    for (std::string field; words >> field;) wire.fields.push_back(field);
    calls.push_back(std::move(wire));
  }
  return calls;
}

// The call's own fields, each given the value "<name>-waarde".
mivara::CallFields ownFields(const Wire& wire) {
  mivara::CallFields fields;
  for (const auto& name : wire.fields) {
    // The app adds these three itself, and a caller that passes one gets the whole call refused,
    // as the test of mistaken fields shows for sessionid. A contract line with the fields id,
    // sessionid and uniqueuserid thus gives only id = "id-waarde".
    if (name != "sessionid" && name != "uniqueuserid" && name != "dummy") {
      fields.emplace_back(name, name + "-waarde");
    }
  }
  return fields;
}

// Every call of the table goes out as the contract says, and the contract holds no call the
// app does not make.
TEST_F(RequestsTest, EveryCallGoesOutAsTheWireContractSaysWithTheIndicatorItAsks) {
  const std::vector<Wire> contract = wireContract();
  ASSERT_FALSE(contract.empty()) << "no wire contract at " << MIVARA_WIRE_CONTRACT;
  // The lookup in the loop finds a call that the contract lacks; this count finds a contract line
  // that no call in the table answers to.
  EXPECT_EQ(contract.size(), mivara::allCalls().size());
  for (const mivara::CallRow& row : mivara::allCalls()) {
    const std::string script(row.script), action(row.action);
    SCOPED_TRACE(script + " " + action);
    const auto wire = std::find_if(contract.begin(), contract.end(), [&](const Wire& w) {
      return w.script == script && w.action == action;
    });
    // Must stop the test here, since the iterator is dereferenced below.
    ASSERT_NE(wire, contract.end()) << "a call the contract does not know";
    // One log serves all rows, so without this the check for exactly one request would fail from
    // the second row on.
    log().clear();
    bool answered = false;
    requests().sendNotRead(row.call, ownFields(*wire), [&] { answered = true; });
    // Read before the network gets a chance to run, so this is the state that sending alone brings
    // about. After the wait it must be off again, whether the call is marked or not.
    EXPECT_EQ(indicatorShown(), wire->indicator);
    ASSERT_TRUE(person().waitForNetwork());
    EXPECT_TRUE(answered);
    EXPECT_FALSE(indicatorShown());

    const auto sent = log().all();
    ASSERT_EQ(sent.size(), 1u);
    const auto& r = sent[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/" + script);  // one slash, no query
    EXPECT_EQ(r.query, "");
    EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
    // The names are compared as an ordered list with action in front, so a field that is moved,
    // added or left out fails here, even when its value is right.
    Names expected{"action"};
    expected.insert(expected.end(), wire->fields.begin(), wire->fields.end());
    EXPECT_EQ(r.fieldNames(), expected);
    EXPECT_EQ(r.action, action);
    for (const auto& field : ownFields(*wire)) EXPECT_EQ(r.field(field.name), field.value);
    // Signed out, the session pair goes out empty.
    EXPECT_EQ(r.field("sessionid"), "");
    EXPECT_EQ(r.field("uniqueuserid"), "");
  }
}

TEST_F(RequestsTest, DummyStampIsTheLocalDateThenTheUnixSecondsOnlyOnTheSessionCalls) {
  // With the clock fixed, the stamp can be written out below: 20240305 followed by 1709640000
  // gives 202403051709640000.
  harness.clock().setUnixSeconds(kFifthOfMarch);
  EXPECT_EQ(mivara::dateAndSeconds(harness.clock()), "20240305" + std::to_string(kFifthOfMarch));

  requests().sendNotRead(Call::CheckUser, {{"email", "a@b.nl"}, {"password", "d"}}, nullptr);
  requests().sendNotRead(Call::UserData, {}, nullptr);
  ASSERT_TRUE(person().waitForNetwork());
  for (const char* action : {"checkuser", "userdata"}) {
    const auto sent = log().to("account.php", action);
    ASSERT_EQ(sent.size(), 1u) << action;
    EXPECT_EQ(sent[0].field("dummy"), "202403051709640000") << action;
    // The stamp closes the form, after the call's own fields and the session pair.
    EXPECT_EQ(sent[0].fieldNames().back(), "dummy") << action;
  }
}

TEST_F(RequestsTest, TextReachesTheServiceExactlyAsTypedAndIsStoredSo) {
  const auto user = signIn();
  // Characters that would change the form if sent bare: & would start a new field, = could be
  // taken for the end of a name, and + would be read back as a space. The line break, é and the
  // heart test control and multi-byte characters.
  const std::string typed = "a&b=c+d\ne é💜";
  bool ok = false;
  mivara::ReplyHandlers handlers;
  handlers.ok = [&](const mivara::ServerReply&) { ok = true; };
  requests().send(Call::AddPost, {{"description", typed}, {"image", ""}, {"privately", 0}},
                  handlers);
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_TRUE(ok);

  const auto sent = log().to("posts.php", "add");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].field("description"), typed);
  // Checks the raw body, because the decoded field would look the same under another encoding. A
  // space must be %20 rather than +, é is its two UTF-8 bytes and the heart its four. The closing
  // & proves that the value ends there and another field follows.
  EXPECT_NE(sent[0].body.find("description=a%26b%3Dc%2Bd%0Ae%20%C3%A9%F0%9F%92%9C&"),
            std::string::npos)
      << sent[0].body;
  // The flag is given as a number and travels as its decimal text.
  EXPECT_EQ(sent[0].field("privately"), "0");
  EXPECT_EQ(sent[0].field("uniqueuserid"), user.uniqueuserid);
  const auto posts = harness.service().stored().posts();
  ASSERT_EQ(posts.size(), 1u);
  // The full round trip: encoded by the app, decoded and stored by the service, and still equal to
  // what was typed.
  EXPECT_EQ(posts[0].description, typed);
}

TEST_F(RequestsTest, AddressesHaveExactlyOneSlashWhateverTheBaseEndsWith) {
  struct Case {
    const char* base;
    const char* path;
    const char* address;
  };
  // Slashes are dropped on both sides of the seam, even two in a row, and one is put back. Slashes
  // inside the base or the path stay, as the /api case shows.
  for (const auto& c : {Case{"https://x.nl/", "account.php", "https://x.nl/account.php"},
                        Case{"https://x.nl", "account.php", "https://x.nl/account.php"},
                        Case{"https://x.nl/", "/account.php", "https://x.nl/account.php"},
                        Case{"https://x.nl//", "account.php", "https://x.nl/account.php"},
                        Case{"https://x.nl/api", "uploads/posts/m_a.jpg",
                             "https://x.nl/api/uploads/posts/m_a.jpg"}}) {
    EXPECT_EQ(mivara::Requests::joinAddress(c.base, c.path), c.address)
        << c.base << " + " << c.path;
  }

  // A base address given without its slash still reaches the script, not a neighbour of it.
  HarnessOptions bareBase;
  // The second app talks to the first harness's service, which is why log() also sees its
  // requests.
  bareBase.service = &harness.service();
  bareBase.hostname = harness.baseUrl();
  // Relies on baseUrl() ending in a slash; without one this would cut off a character of the
  // address itself.
  bareBase.hostname.pop_back();
  AppHarness bare(bareBase);
  bare.launch();
  bare.app().requests().sendNotRead(Call::GetNewTotals, {}, nullptr);
  ASSERT_TRUE(bare.person().waitForNetwork());
  // The log is not cleared after the second launch, so this count covers that launch as well as
  // the call.
  ASSERT_EQ(log().size(), 1u);
  EXPECT_EQ(log().all()[0].path, "/posts_reactions.php");
}

TEST_F(RequestsTest, AMistakenSetOfFieldsIsNeverSentAndEndsAsAFailedTransfer) {
  int failed = 0;
  mivara::ReplyHandlers handlers;
  // The three calls share one counter, so 3 at the end means that each refused call reported back
  // and none reported twice.
  handlers.failed = [&] { ++failed; };
  requests().send(Call::AddPost, {{"description", "x"}}, handlers);         // too few
  requests().send(Call::GetNewTotals, {{"sessionid", "ander"}}, handlers);  // not its own
  requests().send(Call::GetDetail, {{"ids", "1"}}, handlers);  // not a field of the call
  EXPECT_EQ(failed, 0);                                        // never inside the call
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(failed, 3);
  EXPECT_EQ(log().size(), 0u);
  EXPECT_FALSE(indicatorShown());
  // A field given twice is refused as well, here asked of the form builder directly: it returns no
  // form at all, rather than choosing one of the two values.
  EXPECT_FALSE(
      mivara::buildCallForm(mivara::callRow(Call::GetDetail), {{"id", "1"}, {"id", "2"}}, {}, "")
          .has_value());
}

TEST_F(RequestsTest, TheHttpStatusIsNeverConsultedAndABodyThatIsNotJsonIsAnEmptyAnswer) {
  signIn();
  auto& faults = harness.service().faults();
  // The two faults are set on different actions, so each call below meets its own.
  faults.add("posts.php", "add", {standin::FaultKind::ServerError});
  faults.add("posts.php", "get_detail", {standin::FaultKind::NonJsonBody});
  std::string ran;
  mivara::ReplyHandlers handlers;
  handlers.failed = [&] { ran += "failed "; };
  handlers.empty = [&] { ran += "empty "; };
  // Puts the status in the text, to prove that this handler ran on a reply with an error status.
  handlers.ok = [&](const mivara::ServerReply& r) {
    ran += "ok:" + std::to_string(r.httpStatus) + " ";
  };
  handlers.refused = [&](const mivara::ServerReply&) { ran += "refused "; };
  requests().send(Call::AddPost, {{"description", "x"}, {"image", ""}, {"privately", 1}}, handlers);
  // Waiting between the two calls fixes the order in which the handlers add to the text.
  ASSERT_TRUE(person().waitForNetwork());
  requests().send(Call::GetDetail, {{"id", "1"}}, handlers);
  ASSERT_TRUE(person().waitForNetwork());
  // The add call still counts as ok with status 500, because the body decides. The body that is
  // not JSON runs empty, not failed or refused. Since the whole text is compared, a second handler
  // run for either call would show too.
  EXPECT_EQ(ran, "ok:500 empty ");
}

TEST_F(RequestsTest, TheIndicatorStaysWhileAnyMarkedCallRunsAndACancelLetsItGo) {
  signIn();
  auto& faults = harness.service().faults();
  // This one fault holds both getfriends and searchfriends, as the counts below show.
  faults.add("friends.php", "", {standin::FaultKind::Hold, {}, 0});
  bool ran = false;
  mivara::ReplyHandlers handlers;
  handlers.ok = [&](const mivara::ServerReply&) { ran = true; };

  // Cancelled while it runs: the indicator goes off at once and the handler never runs.
  auto first = requests().send(Call::GetFriends, {}, handlers);
  EXPECT_TRUE(indicatorShown());
  // The request must have reached the service before the cancel; otherwise this would test a call
  // that never left.
  ASSERT_TRUE(person().waitForNetworkUntil([&] { return held("friends.php", "getfriends") == 1; }));
  first.cancel();
  EXPECT_FALSE(indicatorShown());
  faults.release("friends.php", "getfriends");
  // Lets the held answer go before looking at the flag, so that a late answer gets its chance to
  // run the handler wrongly.
  ASSERT_TRUE(person().waitForNetworkUntil([&] { return held("friends.php", "getfriends") == 0; }));
  EXPECT_FALSE(ran);

  // Two at once: the first answer does not take the indicator from the second.
  requests().send(Call::GetFriends, {}, handlers);
  requests().send(Call::SearchFriends, {{"searchtext", "an"}}, handlers);
  ASSERT_TRUE(person().waitForNetworkUntil([&] {
    return held("friends.php", "getfriends") == 1 && held("friends.php", "searchfriends") == 1;
  }));
  faults.release("friends.php", "getfriends");
  // Waits for the first handler and not for the whole network, since the second call is still
  // held. The flag can serve again because the cancelled call left it false.
  ASSERT_TRUE(person().waitForNetworkUntil([&] { return ran; }));
  EXPECT_TRUE(indicatorShown());
  faults.release("friends.php", "searchfriends");
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_FALSE(indicatorShown());
}

TEST_F(RequestsTest, ASaveThatGoesOnWithAnUploadKeepsTheIndicatorUntilTheUploadEnds) {
  const auto user = signIn();
  harness.clock().setUnixSeconds(kFifthOfMarch);
  const std::string name = mivara::postPictureName(harness.clock(), app().profiel().profiel_UserId);
  EXPECT_EQ(name, "post_1_202403051709640000.jpg");
  // The photo must be on disk under this name before the save goes out, because the upload starts
  // as soon as the save is answered.
  const std::string jpeg = writePhoto(name);
  auto& faults = harness.service().faults();
  // Holding the upload creates a moment in which the save is over and the upload is not, the only
  // moment at which a dropped indicator would show.
  faults.add("upload.php", "posts", {standin::FaultKind::Hold});

  int uploads = 0;
  bool done = false;
  mivara::ReplyHandlers save;
  save.ok = [&](const mivara::ServerReply&) {
    ++uploads;
    // Started from inside the save's own handler and asked to keep the indicator, so that it
    // passes from one transfer to the next without going off between them.
    requests().upload(mivara::UploadKind::Posts, name, [&](bool ok) { done = ok; },
                      {.keepsIndicator = true, .reportsProgress = true});
  };
  requests().send(Call::AddPost, {{"description", "met foto"}, {"image", name}, {"privately", 0}},
                  save);
  ASSERT_TRUE(person().waitForNetworkUntil([&] { return held("upload.php", "posts") == 1; }));
  EXPECT_EQ(uploads, 1);
  EXPECT_TRUE(indicatorShown());  // the save's handler has run; the upload still holds it
  faults.release("upload.php", "posts");
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_TRUE(done);
  EXPECT_FALSE(indicatorShown());

  const auto sent = log().to("upload.php");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].path, "/upload.php");
  EXPECT_EQ(sent[0].fieldNames(), (Names{"type", "uniqueuserid", "sessionid", "filename"}));
  EXPECT_EQ(sent[0].field("type"), "posts");
  EXPECT_EQ(sent[0].field("uniqueuserid"), user.uniqueuserid);
  EXPECT_EQ(sent[0].field("sessionid"), app().profiel().profiel_SessieId);
  EXPECT_EQ(sent[0].field("filename"), name);
  EXPECT_EQ(sent[0].contentType, "image/jpeg");
  // The body is the bytes of the file and nothing else; the four fields checked above travel
  // outside it.
  EXPECT_EQ(sent[0].body, jpeg);
  EXPECT_TRUE(harness.service().stored().picture("uploads/posts/m_" + name));

  // The list size comes back into its local name in the temporary directory.
  std::string landed;
  // An error leaves the name empty, so a failed download cannot pass the comparison below.
  requests().download(mivara::PictureVariant::PostCard, name,
                      [&](const engine::HttpResult& r) { landed = r.isError ? "" : r.fileName; });
  ASSERT_TRUE(person().waitForNetwork());
  EXPECT_EQ(landed, "m_" + name);
  EXPECT_TRUE(std::filesystem::exists(harness.temporaryDir() / ("m_" + name)));
  EXPECT_EQ(log().to("uploads").back().path, "/uploads/posts/m_" + name);
}

TEST_F(RequestsTest, AnUploadFailsWhenItsFileIsMissingOrItsNameIsNoFileName) {
  signIn();
  std::vector<bool> outcomes;
  // The first is a proper file name without a file behind it; the second would climb out of the
  // directory.
  for (const char* name : {"post_1_ontbreekt.jpg", "../data2.db", ""}) {
    requests().upload(mivara::UploadKind::Posts, name, [&](bool ok) { outcomes.push_back(ok); });
  }
  EXPECT_TRUE(outcomes.empty());  // never inside the call
  ASSERT_TRUE(person().waitForNetwork());
  // One entry per upload, so each callback ran exactly once, with false, and the log shows that
  // nothing was sent.
  EXPECT_EQ(outcomes, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(log().size(), 0u);
}

TEST_F(RequestsTest, PictureNamesThatAreNotPlainFileNamesAreNeverFetched) {
  // The same length that the 199-character name in the last check reaches with its local prefix: 2
  // for "m_" and 199 make 201.
  const std::string tooLong(201, 'a');
  for (const std::string& name :
       std::vector<std::string>{"", "../data2.db", ".verborgen.jpg", "a b.jpg", "map/foto.jpg",
                                "foto.jpg?x=1", tooLong}) {
    bool ran = false;
    auto handle = requests().download(mivara::PictureVariant::AuthorPhoto, name,
                                      [&](const engine::HttpResult&) { ran = true; });
    // Unlike a refused upload, which reports false later on, a refused download gives an empty
    // handle and never runs its handler. A caller has to look at the handle to know.
    EXPECT_FALSE(handle) << name;
    ASSERT_TRUE(person().waitForNetwork());
    EXPECT_FALSE(ran) << name;
  }
  EXPECT_EQ(log().size(), 0u);
  // A name that is fine on its own but too long once the local prefix is added.
  EXPECT_FALSE(mivara::locatePicture(mivara::PictureVariant::PostCard, std::string(199, 'a')));
}

TEST(PictureNameTest, EachVariantHasItsPathOnTheServiceAndItsLocalName) {
  using V = mivara::PictureVariant;
  struct Case {
    V variant;
    const char* remotePath;
    const char* localName;
    engine::Dir dir;
  };
  // Some rows differ in one column only. AuthorPhoto and OwnProfilePhoto fetch the same remote
  // picture but keep it in different directories, and the two thumbnails share a remote path under
  // different local names.
  const Case cases[] = {
      {V::PostCard, "uploads/posts/m_p.jpg", "m_p.jpg", engine::Dir::Temporary},
      {V::PostDetail, "uploads/posts/sq_p.jpg", "sq_p.jpg", engine::Dir::Temporary},
      {V::AuthorThumbnail, "uploads/profiel/thumb_p.jpg", "thumbp.jpg", engine::Dir::Temporary},
      {V::FriendThumbnail, "uploads/profiel/thumb_p.jpg", "p.jpg", engine::Dir::Temporary},
      {V::AuthorPhoto, "uploads/profiel/p.jpg", "p.jpg", engine::Dir::Temporary},
      {V::OwnProfilePhoto, "uploads/profiel/p.jpg", "p.jpg", engine::Dir::Documents},
      {V::ExerciseResult, "uploads/oefeningen/sq_p.jpg", "sq_p.jpg", engine::Dir::Temporary},
  };
  for (const auto& c : cases) {
    const auto at = mivara::locatePicture(c.variant, "p.jpg");
    // A refused name gives no location, so this must hold before the fields are read.
    ASSERT_TRUE(at) << c.remotePath;
    EXPECT_EQ(at->remotePath, c.remotePath);
    EXPECT_EQ(at->localName, c.localName);
    EXPECT_EQ(at->dir, c.dir) << c.remotePath;
  }
}

TEST(PictureNameTest, NamesJoinPrefixDateSecondsAndExtensionWithNothingBetween) {
  engine::VirtualClock clock;
  clock.setUnixSeconds(kFifthOfMarch);
  EXPECT_EQ(mivara::profilePictureName(clock), "profielfoto_202403051709640000.jpg");
  EXPECT_EQ(mivara::postPictureName(clock, "1"), "post_1_202403051709640000.jpg");
  // An empty id is not refused and leaves its two underscores side by side.
  EXPECT_EQ(mivara::postPictureName(clock, ""), "post__202403051709640000.jpg");
  EXPECT_EQ(mivara::exercisePictureName(clock, "1"), "metnieuweogen_1_202403051709640000.jpg");
}

TEST(PasswordDigestTest, IsTheLowerCaseHexMd5OfTheTypedText) {
  // Pins the digest to a fixed value. The sign-in helper uses the same function on both sides and
  // would not notice if its result changed.
  EXPECT_EQ(mivara::Requests::passwordDigest("geheim"), "e844731b60d40c766eac2cf7637b5c1b");
}

}  // namespace
}  // namespace mivaratest
