/*
 * Exercises the SQLite wrapper on real files in a temporary directory: file permissions, bound
 * values, errors, transactions and reopening. The fixture opens a database with one account table
 * before each test, and emails() reads it back for comparison. Failures show as false results,
 * invalid statements or an Error step, so the tests check return values and expect no exceptions.
 * Two tests stand outside the fixture because they need to control how the file itself comes
 * about.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/Database.h"
#include "engine/data/Transaction.h"
#include "support/TempDirectories.h"

namespace {

using engine::Database;
using engine::Statement;
using engine::Transaction;

struct DataDatabaseTest : ::testing::Test {
  enginetest::TempDirectories temp;
  std::filesystem::path file = temp.dirs.file("data2.db", engine::Dir::Documents);
  Database db;

  // Setup is done here and not in a constructor because the ASSERT macros return from the function
  // they are in; a failure here also keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(db.open(file));
    ASSERT_TRUE(db.run("CREATE TABLE account (email TEXT, password TEXT)"));
  }
  // Ordered by rowid, so the rows come in the order the tests inserted them. A failed step also
  // ends the loop and shows up as a list that is too short.
  std::vector<std::string> emails() {
    std::vector<std::string> out;
    Statement s = db.prepare("SELECT email FROM account ORDER BY rowid");
    while (s.step() == Statement::Step::Row) out.push_back(s.column(0));
    return out;
  }
};

TEST(DataDatabaseFile, CreatedOwnerOnlyWhateverTheUmask) {
  enginetest::TempDirectories temp;
  const auto file = temp.dirs.file("data2.db", engine::Dir::Documents);
  // With an empty umask nothing is masked off, so the 0600 checked below has to come from open()
  // itself. The umask holds for the whole process and is put back before the first ASSERT can
  // leave the test.
  const mode_t previous = ::umask(0);
  Database db;
  const bool opened = db.open(file);
  ::umask(previous);
  ASSERT_TRUE(opened);
  ASSERT_TRUE(db.run("CREATE TABLE t (v TEXT)"));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(DataDatabaseFile, AFileMadeEarlierBecomesOwnerOnlyAndALinkIsRefused) {
  enginetest::TempDirectories temp;
  const auto file = temp.dirs.file("data2.db", engine::Dir::Documents);
  // An empty file is a valid new database to SQLite, so open() succeeds and its effect on the mode
  // can be seen.
  std::ofstream(file).close();
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  {
    // The inner block closes the database before the mode is read.
    Database db;
    ASSERT_TRUE(db.open(file));
    EXPECT_TRUE(db.run("CREATE TABLE t (v TEXT)"));
  }
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // A link planted in its place is not followed, so its target keeps its mode and contents.
  const auto target = temp.root / "elsewhere.db";
  std::ofstream(target).close();
  ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
  const auto link = temp.dirs.file("linked.db", engine::Dir::Documents);
  std::filesystem::create_symlink(target, link);
  Database db;
  EXPECT_FALSE(db.open(link));
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  // Still empty: the refused open wrote no database header through the link.
  EXPECT_EQ(std::filesystem::file_size(target), 0u);
}

TEST_F(DataDatabaseTest, BoundTextsStayValuesWhateverTheyHold) {
  const std::vector<std::string> values = {
      "O'Brien", "x'); DROP TABLE account; --", "\"quoted\"", "%_*", "regel\nregel", ""};
  Statement insert = db.prepare("INSERT INTO account (email, password) VALUES (?, ?)");
  ASSERT_TRUE(insert.isValid());
  // One prepared statement serves all rows. The second value would end the statement and drop the
  // table if it were pasted into the SQL; bound, it comes back letter for letter.
  for (const auto& v : values) {
    ASSERT_TRUE(insert.bindAll({v, "pw"}));
    EXPECT_EQ(insert.step(), Statement::Step::Done);
    // SQLite refuses new bindings on a statement that has been stepped until it is reset.
    insert.reset();
  }
  EXPECT_EQ(emails(), values);

  Statement find = db.prepare("SELECT password, email FROM account WHERE email = ?");
  // Parameters count from 1, columns from 0.
  find.bind(1, "O'Brien");
  ASSERT_EQ(find.step(), Statement::Step::Row);
  EXPECT_EQ(find.columnCount(), 2);
  EXPECT_EQ(find.column(0), "pw");
  EXPECT_EQ(find.column(1), "O'Brien");
  // A column beyond the last reads as empty text.
  EXPECT_EQ(find.column(2), "");
  EXPECT_EQ(find.step(), Statement::Step::Done);
}

TEST_F(DataDatabaseTest, NullReadsAsEmptyTextAndBadSqlIsAnError) {
  ASSERT_TRUE(db.run("INSERT INTO account (email) VALUES (?)", {"a@x.nl"}));
  Statement s = db.prepare("SELECT password FROM account");
  ASSERT_EQ(s.step(), Statement::Step::Row);
  // column() gives "" for a NULL as well as for an empty text, so isNull() is the way to tell them
  // apart.
  EXPECT_TRUE(s.isNull(0));
  EXPECT_EQ(s.column(0), "");

  // A failed prepare still returns a statement object; stepping it reports the error.
  Statement bad = db.prepare("SELEC nothing");
  EXPECT_FALSE(bad.isValid());
  EXPECT_EQ(bad.step(), Statement::Step::Error);
  EXPECT_FALSE(db.run("INSERT INTO nowhere VALUES (?)", {"x"}));
}

TEST_F(DataDatabaseTest, TransactionRollsBackUnlessCommitted) {
  ASSERT_TRUE(db.run("INSERT INTO account (email) VALUES (?)", {"kept@x.nl"}));
  {
    // The block ends without a commit, so the destructor undoes both the delete and the insert.
    Transaction t(db);
    ASSERT_TRUE(t.isActive());
    ASSERT_TRUE(db.run("DELETE FROM account"));
    ASSERT_TRUE(db.run("INSERT INTO account (email) VALUES (?)", {"dropped@x.nl"}));
  }
  EXPECT_EQ(emails(), std::vector<std::string>{"kept@x.nl"});
  {
    Transaction t(db);
    ASSERT_TRUE(db.run("DELETE FROM account"));
    ASSERT_TRUE(db.run("INSERT INTO account (email) VALUES (?)", {"new@x.nl"}));
    EXPECT_TRUE(t.commit());
    // After the commit the transaction is no longer active, and leaving the block rolls nothing
    // back.
    EXPECT_FALSE(t.isActive());
  }
  EXPECT_EQ(emails(), std::vector<std::string>{"new@x.nl"});
}

TEST_F(DataDatabaseTest, ReopenKeepsTheStoredRows) {
  ASSERT_TRUE(db.run("INSERT INTO account (email) VALUES (?)", {"a@x.nl"}));
  db.close();
  EXPECT_FALSE(db.isOpen());
  // On a closed database prepare() gives an invalid statement.
  EXPECT_FALSE(db.prepare("SELECT 1").isValid());
  // The same object opens the file again, and the table is not created anew, so the row below was
  // read from disk.
  ASSERT_TRUE(db.open(file));
  EXPECT_EQ(emails(), std::vector<std::string>{"a@x.nl"});
}

}  // namespace
