#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "engine/data/Statement.h"

struct sqlite3;

namespace engine {

// A SQLite database file. Statements take their values only as bound text parameters.
class Database {
 public:
  Database() = default;
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  Database(Database&& other) noexcept;
  Database& operator=(Database&& other) noexcept;

  // Opens the file, creating it when missing. A file made here is owner-only (0600) from the
  // start, before anything is written to it.
  [[nodiscard]] bool open(const std::filesystem::path& file);
  void close();
  bool isOpen() const { return db_ != nullptr; }

  // An invalid statement when the SQL does not prepare or the database is closed.
  Statement prepare(std::string_view sql);
  // Prepares, binds the texts to parameters 1, 2, ... and runs to the end.
  [[nodiscard]] bool run(std::string_view sql, std::initializer_list<std::string_view> texts = {});

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace engine
