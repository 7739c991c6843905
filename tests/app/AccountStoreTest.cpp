// The local account store: one row at most, written with bound values only, owner-only file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/account/AccountStore.h"
#include "app/account/Session.h"
#include "support/AppHarness.h"

namespace mivaratest {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each test gets its own launched app, and checks the account both through the store's methods and
// through plain SQL on the users table.
class AccountStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.launch();
    // A fatal failure here skips the test body, so no test runs on an app that did not settle.
    ASSERT_TRUE(harness.person().waitForNetwork());
  }
  mivara::AccountStore& store() { return harness.app().session().accountStore(); }
  Rows rows() {
    // Rows are compared by position, so this column order must match the expected lists in the
    // tests.
    return harness.storeRows(
        "SELECT id, username, uniqueuserid, email, password, last_login, active_background, "
        "profile_photo, isActive FROM users");
  }

  AppHarness harness;
};

TEST_F(AccountStoreTest, TheFileIsOwnerOnly) {
  struct stat st {};
  // The mask drops the file-type bits, leaving the permissions: 0600 is read and write for the
  // owner alone.
  ASSERT_EQ(::stat((harness.documentsDir() / "data2.db").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(AccountStoreTest, EveryRewriteLeavesOneRowWithIdOneAndTheValuesAsGiven) {
  ASSERT_TRUE(store().rewrite({"anna", "u1", "anna@example.nl", "d1", "2", "a.jpg"}));
  // Quotes and SQL text in the values would break or alter a statement built by joining strings;
  // bound, they come back unchanged.
  const mivara::AccountRow tricky{"O'Neil \"Jo\"", "u2", "x'); DROP TABLE users; --", "d2", "", ""};
  ASSERT_TRUE(store().rewrite(tricky));
  EXPECT_EQ(
      rows(),
      (Rows{{"1", "O'Neil \"Jo\"", "u2", "x'); DROP TABLE users; --", "d2", "0", "", "", "1"}}));
  const auto active = store().activeAccount();
  ASSERT_TRUE(active);
  EXPECT_EQ(active->id, "1");
  EXPECT_EQ(active->username, tricky.username);
  EXPECT_EQ(active->email, tricky.email);
  EXPECT_EQ(active->password, "d2");
}

TEST_F(AccountStoreTest, DeactivatingMarksTheRowSignedOffAndBlanksItsPassword) {
  ASSERT_TRUE(store().rewrite({"anna", "u1", "anna@example.nl", "d1", "2", "a.jpg"}));
  ASSERT_TRUE(store().deactivate());
  // Only two columns differ from the row as written: password goes from "d1" to empty and isActive
  // from "1" to "0".
  EXPECT_EQ(rows(), (Rows{{"1", "anna", "u1", "anna@example.nl", "", "0", "2", "a.jpg", "0"}}));
  EXPECT_FALSE(store().activeAccount());
}

TEST_F(AccountStoreTest, ARewriteThatFailsHalfwayKeepsTheOldRow) {
  ASSERT_TRUE(store().rewrite({"anna", "u1", "anna@example.nl", "d1", "", ""}));
  // The insert after the delete fails: the delete must not stand on its own.
  ASSERT_TRUE(harness.store().run(
      "CREATE TRIGGER refuse BEFORE INSERT ON users BEGIN SELECT RAISE(ABORT, 'nee'); END"));
  EXPECT_FALSE(store().rewrite({"bob", "u2", "bob@example.nl", "d2", "", ""}));
  // ABORT undoes just the failing insert, so anna's row is still here only if the delete is rolled
  // back too.
  EXPECT_EQ(rows(), (Rows{{"1", "anna", "u1", "anna@example.nl", "d1", "0", "", "", "1"}}));
}

}  // namespace
}  // namespace mivaratest
