#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace standin {

// One prepared statement. Values reach it only through bind(), never through the SQL text.
class SqlStatement {
 public:
  SqlStatement(sqlite3* db, std::string_view sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;
  SqlStatement(SqlStatement&& other) noexcept;
  SqlStatement& operator=(SqlStatement&&) = delete;

  // Parameters are numbered from 1, as in SQLite.
  SqlStatement& bind(int index, std::string_view text);
  SqlStatement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
  SqlStatement& bind(int index, const std::string& text) {
    return bind(index, std::string_view(text));
  }
  SqlStatement& bind(int index, std::int64_t number);
  SqlStatement& bind(int index, int number) { return bind(index, std::int64_t{number}); }
  SqlStatement& bindBlob(int index, const std::vector<unsigned char>& bytes);

  // Binds every argument in turn, from parameter 1.
  template <typename... Args>
  SqlStatement& bindAll(const Args&... args) {
    int index = 1;
    (bind(index++, args), ...);
    return *this;
  }

  int parameterCount() const;

  // Runs to the next row: true while a row is there, false once done.
  bool step();
  // Runs a statement that returns no rows.
  void run();

  std::string text(int column) const;
  std::int64_t integer(int column) const;
  std::vector<unsigned char> blob(int column) const;
  bool isNull(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace standin
