#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "service/SqlStatement.h"

struct sqlite3;

namespace standin {

// The service's store: accounts, sessions, posts, reactions, follows, friends, exercise results
// and pictures. One connection, guarded by one lock: every call holds it from start to answer,
// so calls never see each other half done.
class ServiceDatabase {
 public:
  // An empty path keeps everything in memory (tests); otherwise the file is created when missing.
  explicit ServiceDatabase(const std::string& path);
  ~ServiceDatabase();
  ServiceDatabase(const ServiceDatabase&) = delete;
  ServiceDatabase& operator=(const ServiceDatabase&) = delete;

  // Recursive, so that a seeding helper may call another one while it holds the lock.
  std::unique_lock<std::recursive_mutex> lock() const {
    return std::unique_lock<std::recursive_mutex>(mutex_);
  }

  SqlStatement prepare(std::string_view sql) const { return SqlStatement(db_, sql); }
  void execute(const std::string& sql) const;
  std::int64_t lastInsertId() const;
  // Runs `work` as one transaction: all of it is stored, or none when it throws. Nested uses
  // join the outer transaction.
  void transaction(const std::function<void()>& work) const;

  // True when the store holds no account yet (the demo seeds it then).
  bool isEmpty() const;

 private:
  void createSchema() const;
  bool hasColumn(const std::string& table, const std::string& column) const;
  void addServedImages() const;

  sqlite3* db_ = nullptr;
  mutable std::recursive_mutex mutex_;
  mutable int transactionDepth_ = 0;  // guarded by mutex_
};

}  // namespace standin
