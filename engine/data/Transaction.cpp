#include "engine/data/Transaction.h"

namespace engine {

Transaction::Transaction(Database& db) : db_(db), active_(db.run("BEGIN")) {}

Transaction::~Transaction() {
  if (active_) db_.run("ROLLBACK");
}

bool Transaction::commit() {
  if (!active_) return false;
  if (!db_.run("COMMIT")) return false;  // still active: the destructor rolls back
  active_ = false;
  return true;
}

}  // namespace engine
