#include "engine/data/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {

namespace {

// Makes the file owner-only: a new one from the start, so no data is ever readable by others,
// and one made earlier with a wider mode before anything is read from or written to it. SQLite
// gives its journal the same mode.
bool makeOwnerOnly(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0 && errno == EEXIST) fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  // The process umask may have taken bits away; say exactly what we mean.
  struct stat st {};
  const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fchmod(fd, 0600) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

Database::~Database() {
  close();
}

Database::Database(Database&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Database& Database::operator=(Database&& other) noexcept {
  if (this != &other) {
    close();
    db_ = std::exchange(other.db_, nullptr);
  }
  return *this;
}

bool Database::open(const std::filesystem::path& file) {
  close();
  if (!makeOwnerOnly(file)) return false;
  // The file exists now; SQLite must not create another one if it vanished meanwhile.
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(db);
    return false;
  }
  db_ = db;
  return true;
}

void Database::close() {
  // close_v2 waits for statements still alive, so closing first is safe.
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

Statement Database::prepare(std::string_view sql) {
  if (db_ == nullptr) return {};
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
      SQLITE_OK) {
    sqlite3_finalize(statement);
    return {};
  }
  return Statement(statement);
}

bool Database::run(std::string_view sql, std::initializer_list<std::string_view> texts) {
  Statement statement = prepare(sql);
  if (!statement.isValid() || !statement.bindAll(texts)) return false;
  Statement::Step step = statement.step();
  while (step == Statement::Step::Row) step = statement.step();
  return step == Statement::Step::Done;
}

}  // namespace engine
