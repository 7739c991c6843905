#include "engine/data/Transaction.h"

namespace engine {

Transaction::Transaction(Database& db) : db_(db), active_(db.run("BEGIN")) {}

Transaction::~Transaction() {
  // A rollback that fails leaves the transaction open, and SQLite rolls it back when the
  // connection closes: nothing uncommitted is ever kept.
  if (active_ && !db_.run("ROLLBACK")) return;
}

bool Transaction::commit() {
  if (!active_) return false;
  if (!db_.run("COMMIT")) return false;  // still active: the destructor rolls back
  active_ = false;
  return true;
}

}  // namespace engine
