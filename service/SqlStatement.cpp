/*
 * Wraps one SQLite statement from prepare to finalize and turns error codes into exceptions. The
 * order of use is construct, bind, step, then read columns, which are valid only while step() has
 * last returned true. Column getters don't throw on NULL but give an empty or zero value.
 */
#include "service/SqlStatement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace standin {
namespace {

// Reads the message at once, as a later call on the same connection may replace it.
[[noreturn]] void fail(sqlite3* db, std::string_view what) {
  throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

// The length is passed, so `sql` needs no closing zero. Only the first statement in the text is
// compiled; the rest is ignored.
SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) : db_(db) {
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) !=
      SQLITE_OK) {
    fail(db_, "prepare");
  }
}

SqlStatement::~SqlStatement() {
  sqlite3_finalize(statement_);
}

SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : db_(other.db_), statement_(other.statement_) {
  // Leaves the source with null, which finalize accepts, so the statement is freed once.
  other.statement_ = nullptr;
}

// SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be bound.
SqlStatement& SqlStatement::bind(int index, std::string_view text) {
  if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK) {
    fail(db_, "bind");
  }
  return *this;
}

SqlStatement& SqlStatement::bind(int index, std::int64_t number) {
  if (sqlite3_bind_int64(statement_, index, number) != SQLITE_OK) fail(db_, "bind");
  return *this;
}

SqlStatement& SqlStatement::bindBlob(int index, const std::vector<unsigned char>& bytes) {
  if (sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT) !=
      SQLITE_OK) {
    fail(db_, "bind");
  }
  return *this;
}

int SqlStatement::parameterCount() const {
  return sqlite3_bind_parameter_count(statement_);
}

bool SqlStatement::step() {
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  fail(db_, "step");
}

// Steps to the end, dropping any rows, since a statement may not have finished its work before
// SQLITE_DONE.
void SqlStatement::run() {
  while (step()) {
  }
}

std::string SqlStatement::text(int column) const {
  const auto* data = sqlite3_column_text(statement_, column);
  // Asked after the text, because fetching the text may convert the value and change its size.
  const int size = sqlite3_column_bytes(statement_, column);
  if (data == nullptr) return {};
  // Built with the size, so zero bytes inside the text survive.
  return std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
}

std::int64_t SqlStatement::integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

// An empty blob also comes back as a null pointer, so only isNull() tells it from NULL.
std::vector<unsigned char> SqlStatement::blob(int column) const {
  const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(statement_, column));
  const int size = sqlite3_column_bytes(statement_, column);
  if (data == nullptr) return {};
  return std::vector<unsigned char>(data, data + size);
}

bool SqlStatement::isNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

}  // namespace standin
