#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class Database;
}

namespace mivara {

// The values of one account-row rewrite; `last_login` is always "0" and `isActive` "1".
struct AccountRow {
  std::string username;
  std::string uniqueuserid;
  std::string email;
  std::string password;  // the MD5 digest
  std::string activeBackground;
  std::string profilePhoto;
};

// What the session check reads of the active row.
struct ActiveAccount {
  std::string id;
  std::string username;
  std::string email;
  std::string password;
};

// Table `users` of "data2.db": at most one row, the account signed in last. Values reach
// every statement as bound parameters only.
class AccountStore {
 public:
  explicit AccountStore(engine::Database& db) : db_(db) {}

  // Opens (or creates, owner-only) the file and creates the table when it is missing. What lies
  // there but is no database the app can use (random bytes, a directory, a file it may not
  // write) is moved aside, kept owner-only under another name, and a fresh file made. False
  // when even that fails; the database is then closed.
  [[nodiscard]] bool open(const std::filesystem::path& file);
  // The row whose `isActive` is the text "1", if any.
  std::optional<ActiveAccount> activeAccount();
  // Deletes every row and inserts this one, as one transaction: a failure leaves the old row.
  [[nodiscard]] bool rewrite(const AccountRow& row);
  // Marks the row signed off: `isActive` "0", and its password digest blanked so it does not
  // stay on the phone once it is no longer needed.
  [[nodiscard]] bool deactivate();
  // Deletes every row.
  [[nodiscard]] bool removeAll();

 private:
  bool openAsFound(const std::filesystem::path& file);

  engine::Database& db_;
};

}  // namespace mivara
