/*
 * Owns one sqlite3_stmt: moving empties the source, and finalizing a null pointer does nothing, so
 * each statement is finalized once. The usual course is to bind, step while Row comes back and
 * read columns between steps. Call reset() before binding again, because SQLite refuses to bind on
 * a statement that is still running.
 */
#include "engine/data/Statement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

Statement::~Statement() {
  sqlite3_finalize(statement_);
}

Statement::Statement(Statement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

bool Statement::bind(int index, std::string_view text) {
  if (statement_ == nullptr) return false;
  // SQLITE_TRANSIENT: SQLite keeps its own copy, so the caller's text may go away.
  return sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8) == SQLITE_OK;
}

bool Statement::bindAll(std::initializer_list<std::string_view> texts) {
  int index = 1;
  bool ok = true;
  // bind() comes before ok, so the remaining texts are still bound after one fails.
  for (auto text : texts) ok = bind(index++, text) && ok;
  return ok;
}

Statement::Step Statement::step() {
  if (statement_ == nullptr) return Step::Error;
  switch (sqlite3_step(statement_)) {
    case SQLITE_ROW:
      return Step::Row;
    case SQLITE_DONE:
      return Step::Done;
    default:
      return Step::Error;
  }
}

void Statement::reset() {
  if (statement_ == nullptr) return;
  sqlite3_reset(statement_);
  // sqlite3_reset keeps the bindings; clearing them makes unbound parameters NULL in the next run.
  sqlite3_clear_bindings(statement_);
}

int Statement::columnCount() const {
  return statement_ == nullptr ? 0 : sqlite3_column_count(statement_);
}

std::string Statement::column(int index) const {
  if (index < 0 || index >= columnCount()) return {};
  const unsigned char* text = sqlite3_column_text(statement_, index);
  if (text == nullptr) return {};
  // Asked after the text, as that call may convert the value and change its length. The explicit
  // length preserves embedded zero bytes.
  const int bytes = sqlite3_column_bytes(statement_, index);
  return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes));
}

// Tells a NULL from an empty string, which column() returns alike; a missing column counts as
// NULL.
bool Statement::isNull(int index) const {
  if (index < 0 || index >= columnCount()) return true;
  return sqlite3_column_type(statement_, index) == SQLITE_NULL;
}

}  // namespace engine
