#pragma once

#include "engine/data/Database.h"

namespace engine {

// A transaction for the lifetime of this object: rolled back unless commit() succeeded.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // False when the transaction could not begin.
  bool isActive() const { return active_; }
  [[nodiscard]] bool commit();

 private:
  Database& db_;
  bool active_ = false;
};

}  // namespace engine
