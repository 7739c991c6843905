#include "service/ServiceDatabase.h"

#include <sqlite3.h>

#include <stdexcept>

namespace standin {

ServiceDatabase::ServiceDatabase(const std::string& path) {
  const std::string name = path.empty() ? ":memory:" : path;
  if (sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open the service store: " + message);
  }
  execute("PRAGMA foreign_keys = ON");
  // A file store: write-ahead logging keeps each small call from waiting on a full sync.
  if (!path.empty()) execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  createSchema();
}

ServiceDatabase::~ServiceDatabase() {
  sqlite3_close(db_);
}

void ServiceDatabase::execute(const std::string& sql) const {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("service store: " + message);
  }
}

std::int64_t ServiceDatabase::lastInsertId() const {
  return sqlite3_last_insert_rowid(db_);
}

void ServiceDatabase::transaction(const std::function<void()>& work) const {
  auto guard = lock();
  if (transactionDepth_ > 0) {
    work();
    return;
  }
  execute("BEGIN");
  ++transactionDepth_;
  try {
    work();
  } catch (...) {
    --transactionDepth_;
    execute("ROLLBACK");
    throw;
  }
  --transactionDepth_;
  execute("COMMIT");
}

bool ServiceDatabase::isEmpty() const {
  auto statement = prepare("SELECT COUNT(*) FROM users");
  statement.step();
  return statement.integer(0) == 0;
}

void ServiceDatabase::createSchema() const {
  // `totals_seen` is the last reaction id that "get_new_totals" reported to the user: what
  // counts as new is everything after it.
  execute(R"sql(
    CREATE TABLE IF NOT EXISTS users (
      id INTEGER PRIMARY KEY,
      uniqueuserid TEXT NOT NULL UNIQUE,
      username TEXT NOT NULL UNIQUE COLLATE NOCASE,
      email TEXT NOT NULL UNIQUE COLLATE NOCASE,
      password TEXT NOT NULL,
      active INTEGER NOT NULL,
      active_background TEXT NOT NULL DEFAULT '',
      profile_photo TEXT NOT NULL DEFAULT '',
      bio TEXT NOT NULL DEFAULT '',
      date_created TEXT NOT NULL,
      totals_seen INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS sessions (
      token TEXT PRIMARY KEY,
      user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE);
    CREATE TABLE IF NOT EXISTS exercise_results (
      id INTEGER PRIMARY KEY,
      user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
      exercise_type INTEGER NOT NULL,
      description1 TEXT NOT NULL DEFAULT '',
      description2 TEXT NOT NULL DEFAULT '',
      description3 TEXT NOT NULL DEFAULT '',
      description TEXT NOT NULL DEFAULT '',
      image TEXT NOT NULL DEFAULT '',
      served_image TEXT NOT NULL DEFAULT '',
      score INTEGER NOT NULL DEFAULT 0,
      added_at TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS posts (
      id INTEGER PRIMARY KEY,
      user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
      description TEXT NOT NULL,
      image TEXT NOT NULL,
      served_image TEXT NOT NULL DEFAULT '',
      privately INTEGER NOT NULL,
      exercise_type INTEGER NOT NULL DEFAULT 0,
      exercise_id INTEGER NOT NULL DEFAULT 0,
      publish_at TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS posts_by_time ON posts(publish_at, id);
    CREATE TABLE IF NOT EXISTS reactions (
      id INTEGER PRIMARY KEY,
      post_id INTEGER NOT NULL REFERENCES posts(id) ON DELETE CASCADE,
      user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
      description TEXT NOT NULL,
      like_flag INTEGER NOT NULL,
      sterkte INTEGER NOT NULL,
      troost INTEGER NOT NULL,
      schouder INTEGER NOT NULL,
      prick INTEGER NOT NULL,
      added_at TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS follows (
      user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
      post_id INTEGER NOT NULL REFERENCES posts(id) ON DELETE CASCADE,
      PRIMARY KEY (user_id, post_id));
    CREATE TABLE IF NOT EXISTS friends (
      user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
      friend_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
      PRIMARY KEY (user_id, friend_id));
    CREATE TABLE IF NOT EXISTS pictures (
      folder TEXT NOT NULL,
      name TEXT NOT NULL,
      bytes BLOB NOT NULL,
      PRIMARY KEY (folder, name));
  )sql");
  addServedImages();
}

bool ServiceDatabase::hasColumn(const std::string& table, const std::string& column) const {
  auto statement = prepare("SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
  statement.bindAll(table, column);
  return statement.step();
}

void ServiceDatabase::addServedImages() const {
  // A store made before pictures had served names: public pictures keep theirs, private ones
  // get a random one like new records do.
  const std::string randomName = "lower(hex(randomblob(16))) || '.jpg'";
  if (!hasColumn("posts", "served_image")) {
    execute("ALTER TABLE posts ADD COLUMN served_image TEXT NOT NULL DEFAULT ''");
    execute(
        "UPDATE posts SET served_image = CASE WHEN privately = 0 OR image = '' THEN image ELSE " +
        randomName + " END");
  }
  if (!hasColumn("exercise_results", "served_image")) {
    execute("ALTER TABLE exercise_results ADD COLUMN served_image TEXT NOT NULL DEFAULT ''");
    execute("UPDATE exercise_results SET served_image = " + randomName + " WHERE image <> ''");
  }
}

}  // namespace standin
