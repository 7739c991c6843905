#include "app/account/AccountStore.h"

#include "engine/data/Database.h"
#include "engine/data/Transaction.h"

namespace mivara {

bool AccountStore::open(const std::filesystem::path& file) {
  if (!db_.open(file)) return false;
  // Only `id` carries a type: the other columns hold texts as written.
  return db_.run(
      "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, username, uniqueuserid, email, "
      "password, last_login, active_background, profile_photo, isActive)");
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

}  // namespace mivara
