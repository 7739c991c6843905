#include "app/account/AccountStore.h"

#include <fstream>
#include <string>
#include <system_error>

#include "engine/data/Database.h"
#include "engine/data/Transaction.h"

namespace mivara {

namespace fs = std::filesystem;

namespace {

// Whether the file is a database SQLite can use here: a regular file, readable and writable,
// empty (a new database) or starting with SQLite's header. Only such a file is kept in place
// when it fails to open, since its failure may pass (another process holding a lock, a full
// disk); anything else would fail at every start.
bool isUsableDatabaseFile(const fs::path& file) {
  std::error_code ec;
  const auto status = fs::symlink_status(file, ec);
  if (ec || !fs::is_regular_file(status)) return false;
  std::fstream in(file, std::ios::in | std::ios::out | std::ios::binary);
  if (!in) return false;
  constexpr std::string_view kHeader("SQLite format 3\0", 16);
  std::string start(kHeader.size(), '\0');
  in.read(start.data(), static_cast<std::streamsize>(start.size()));
  return in.gcount() == 0 || start == kHeader;
}

// Renames what lies at `from` to the first free name "data2.db.unreadable", "...-2", ..., and
// leaves it owner-only, so it is kept for whoever wants to look at it but read by no one else.
bool moveAside(const fs::path& from) {
  std::error_code ec;
  for (int n = 1; n <= 100; ++n) {
    fs::path to = from;
    to += n == 1 ? ".unreadable" : ".unreadable-" + std::to_string(n);
    if (fs::exists(fs::symlink_status(to, ec))) continue;
    fs::rename(from, to, ec);
    if (ec) return false;
    const auto status = fs::symlink_status(to, ec);
    if (fs::is_directory(status)) fs::permissions(to, fs::perms::owner_all, ec);
    if (fs::is_regular_file(status))
      fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, ec);
    // A journal left beside the old file belongs to it, never to the fresh one.
    fs::path journal = from;
    journal += "-journal";
    if (fs::exists(fs::symlink_status(journal, ec))) {
      fs::path keptJournal = to;
      keptJournal += "-journal";
      fs::rename(journal, keptJournal, ec);
      if (ec) fs::remove(journal, ec);
    }
    return true;
  }
  return false;
}

}  // namespace

bool AccountStore::open(const fs::path& file) {
  if (openAsFound(file)) return true;
  db_.close();
  std::error_code ec;
  const bool somethingThere = fs::exists(fs::symlink_status(file, ec));
  if (!somethingThere || isUsableDatabaseFile(file) || !moveAside(file)) return false;
  if (openAsFound(file)) return true;
  db_.close();
  return false;
}

bool AccountStore::openAsFound(const fs::path& file) {
  if (!db_.open(file)) return false;
  // Only `id` carries a type: the other columns hold texts as written. Reading the table once
  // finds a file that is no database, which opening alone does not.
  return db_.run(
             "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, username, uniqueuserid, "
             "email, password, last_login, active_background, profile_photo, isActive)") &&
         db_.run("SELECT id FROM users LIMIT 1");
}

std::optional<ActiveAccount> AccountStore::activeAccount() {
  auto statement =
      db_.prepare("SELECT id, username, email, password FROM users WHERE isActive = ?");
  if (!statement.bind(1, "1") || statement.step() != engine::Statement::Step::Row) {
    return std::nullopt;
  }
  return ActiveAccount{statement.column(0), statement.column(1), statement.column(2),
                       statement.column(3)};
}

bool AccountStore::rewrite(const AccountRow& row) {
  engine::Transaction transaction(db_);
  if (!transaction.isActive() || !db_.run("DELETE FROM users")) return false;
  const bool inserted = db_.run(
      "INSERT INTO users (username, uniqueuserid, email, password, last_login, "
      "active_background, profile_photo, isActive) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      {row.username, row.uniqueuserid, row.email, row.password, "0", row.activeBackground,
       row.profilePhoto, "1"});
  return inserted && transaction.commit();
}

bool AccountStore::deactivate() {
  return db_.run("UPDATE users SET isActive = ?, password = ?", {"0", ""});
}

bool AccountStore::removeAll() {
  return db_.run("DELETE FROM users");
}

}  // namespace mivara
