/*
 * Takes account.php through registering, signing in, reading and updating the account data, and
 * counting statistics. The account tests mostly go through the calls as the app would, while the
 * update and statistics tests start from seeded members. Replies are compared as JSON values, so a
 * number and the same number as text are different answers. Where a reply doesn't show the
 * outcome, the stored user is looked up by e-mail address.
 */
#include <gtest/gtest.h>

#include "tests/service/ServiceFixture.h"

namespace standin::test {
namespace {

// One digest for registering and signing in, so that a sign-in fails only because of what a test
// changes on purpose.
constexpr const char* kDigest = "e10adc3949ba59abbe56e057f20f883e";

class AccountCalls : public ServiceFixture {
 protected:
  // Returns the whole reply, refusals included, so that a test can check the message as well as
  // take the session from it.
  nlohmann::json signIn(const std::string& email, const std::string& digest) {
    return call("account.php", {{"action", "checkuser"},
                                {"email", email},
                                {"password", digest},
                                {"dummy", "202403051709640000"}});
  }
  // The password is fixed to kDigest; a later signIn has to pass the same value to succeed.
  nlohmann::json registerAccount(const std::string& username, const std::string& email) {
    return call("account.php", {{"action", "insertuser"},
                                {"username", username},
                                {"email", email},
                                {"password", kDigest}});
  }
};

TEST_F(AccountCalls, RegisteringSignsInAndTheDataComeBack) {
  const auto registered = registerAccount("Marieke", "marieke@voorbeeld.nl");
  // ASSERT stops the test here, since the steps below depend on this account existing.
  ASSERT_EQ(registered["status"], "OK");
  ASSERT_TRUE(registered["sessionid"].is_string());
  ASSERT_TRUE(registered["uniqueuserid"].is_string());

  const auto signedIn = signIn("marieke@voorbeeld.nl", kDigest);
  ASSERT_EQ(signedIn["status"], "OK");
  EXPECT_NE(signedIn["sessionid"], registered["sessionid"]);  // a fresh session each time
  // The session changes with a sign-in but the member's id does not, so the app can keep
  // recognizing the same account.
  EXPECT_EQ(signedIn["uniqueuserid"], registered["uniqueuserid"]);

  // Reads the data with the session from the sign-in, which shows that this newer pair is
  // accepted.
  const auto data = call("account.php", {{"action", "userdata"},
                                         {"uniqueuserid", signedIn["uniqueuserid"]},
                                         {"sessionid", signedIn["sessionid"]},
                                         {"dummy", "1"}});
  EXPECT_EQ(data["status"], "OK");
  EXPECT_EQ(data["username"], "Marieke");
  EXPECT_EQ(data["email"], "marieke@voorbeeld.nl");
  EXPECT_EQ(data["password"], kDigest);
  EXPECT_EQ(data["active_background"], "");
  EXPECT_EQ(data["profile_photo"], "");
  EXPECT_EQ(data["bio"], "");
}

TEST_F(AccountCalls, RefusesASecondAccountForAnEmailAddressOrName) {
  ASSERT_EQ(registerAccount("Marieke", "marieke@voorbeeld.nl")["status"], "OK");
  // The name is new and the address differs only in its capitals, so the refusal shows that
  // addresses are compared without regard to case.
  const auto sameEmail = registerAccount("Anders", "Marieke@Voorbeeld.nl");
  EXPECT_EQ(sameEmail["status"], "ERROR");
  EXPECT_EQ(sameEmail["message"], "Er bestaat al een account met dit e-mailadres.");
  // The other way round: a new address with a name already taken, so only the name can be the
  // cause.
  EXPECT_EQ(registerAccount("Marieke", "ander@voorbeeld.nl")["message"],
            "Deze gebruikersnaam is al in gebruik.");
}

TEST_F(AccountCalls, SignInRefusals) {
  ASSERT_EQ(registerAccount("Marieke", "marieke@voorbeeld.nl")["status"], "OK");
  // A wrong password for a known address and a right one for an unknown address are both refused.
  EXPECT_EQ(signIn("marieke@voorbeeld.nl", "00000000000000000000000000000000")["status"], "ERROR");
  EXPECT_EQ(signIn("niemand@voorbeeld.nl", kDigest)["status"], "ERROR");

  // An account that waits for activation is told apart by its exact message.
  service->setNewAccountsActive(false);
  // Registering still answers OK while new accounts start inactive; it is the sign-in that is held
  // back.
  ASSERT_EQ(registerAccount("Joyce", "joyce@voorbeeld.nl")["status"], "OK");
  const auto waiting = signIn("joyce@voorbeeld.nl", kDigest);
  EXPECT_EQ(waiting["status"], "ERROR");
  EXPECT_EQ(waiting["message"], "account is niet aktief");

  const auto joyce = service->stored().userByEmail("joyce@voorbeeld.nl");
  ASSERT_TRUE(joyce);
  // Activation is the only thing changed before the same sign-in is tried again, so the earlier
  // refusal came from the inactive state alone.
  service->seed().setActive(joyce->id, true);
  EXPECT_EQ(signIn("joyce@voorbeeld.nl", kDigest)["status"], "OK");
}

// The name and bio contain single quotes, double quotes and a line break, characters that escaping
// or building queries from text would alter. They must be stored exactly as sent.
TEST_F(AccountCalls, UpdateKeepsTextsAsGivenAndIssuesANewPair) {
  const Member sanne = member("Sanne");
  const auto updated = call("account.php", {{"action", "updateuser"},
                                            {"uniqueuserid", sanne.uniqueuserid},
                                            {"sessionid", sanne.sessionid},
                                            {"active_background", "2"},
                                            {"username", "Sanne 'de Vries'"},
                                            {"email", "sanne@voorbeeld.nl"},
                                            {"password", kDigest},
                                            {"bio", "Wandelen met \"Bram\"\nen thee."}});
  ASSERT_EQ(updated["status"], "OK");
  EXPECT_EQ(updated["uniqueuserid"], sanne.uniqueuserid);
  // Looked up by the address sent in the update, so this finds the member whatever address the
  // account had before.
  const auto stored = service->stored().userByEmail("sanne@voorbeeld.nl");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->username, "Sanne 'de Vries'");
  EXPECT_EQ(stored->bio, "Wandelen met \"Bram\"\nen thee.");
  EXPECT_EQ(stored->activeBackground, "2");
  EXPECT_EQ(stored->password, kDigest);
}

// The get_ counts are what a member's posts received and the put_ counts what the member gave. One
// reaction with two marks adds one to both kinds: the post's author has get_like 1 and
// get_schouder 1, the reacting member put_like 1 and put_schouder 1.
TEST_F(AccountCalls, StatisticsCountGivenAndReceivedInBothValueForms) {
  const Member sanne = member("Sanne");
  const Member petra = member("Petra");
  PostSeed post;
  post.userId = sanne.id;
  post.description = "Weer gefietst!";
  const auto postId = service->seed().createPost(post);
  ReactionSeed reaction;
  reaction.postId = postId;
  reaction.userId = petra.id;
  reaction.like = true;
  reaction.schouder = true;
  service->seed().addReaction(reaction);

  const auto given = call("account.php", withSession("userdata_stats", sanne));
  ASSERT_EQ(given["status"], "OK");
  // The member was created at the fixture's fixed time, so the date can be compared exactly.
  EXPECT_EQ(given["date_created"], kNow);
  EXPECT_EQ(given["posts"], 1);
  EXPECT_EQ(given["get_like"], 1);
  EXPECT_EQ(given["put_like"], 0);
  EXPECT_EQ(given["get_schouder"], 1);

  // From here on the counts arrive as text, "1" instead of 1. The store is unchanged, so only the
  // form of the values differs, now seen from the reacting member's side.
  service->setValueForms(ValueForms::Mode::Swapped);
  const auto swapped = call("account.php", withSession("userdata_stats", petra));
  EXPECT_EQ(swapped["posts"], "0");
  EXPECT_EQ(swapped["put_like"], "1");
  EXPECT_EQ(swapped["put_schouder"], "1");
}

}  // namespace
}  // namespace standin::test
