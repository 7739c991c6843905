#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

// One prepared statement of a Database. Values reach it only as bound text parameters, never
// through the SQL text; columns read back as text.
class Statement {
 public:
  enum class Step { Row, Done, Error };

  // An invalid statement: every step is an error.
  Statement() = default;
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;

  bool isValid() const { return statement_ != nullptr; }

  // Parameters are numbered from 1, as in SQLite.
  bool bind(int index, std::string_view text);
  // Binds the texts to parameters 1, 2, ...
  bool bindAll(std::initializer_list<std::string_view> texts);

  Step step();
  // Makes the statement ready to run again, with its parameters cleared.
  void reset();

  int columnCount() const;
  // A column of the current row as text; NULL and a missing column read as "".
  std::string column(int index) const;
  bool isNull(int index) const;

 private:
  friend class Database;
  explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}

  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
