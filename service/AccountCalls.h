#pragma once

#include <atomic>
#include <string_view>

#include <nlohmann/json.hpp>

#include "service/CallContext.h"
#include "service/FormFields.h"

namespace standin {

// "account.php": sign-in, registration, the account's data, its update and its statistics.
class AccountCalls {
 public:
  explicit AccountCalls(CallContext context) : c_(context) {}

  nlohmann::json handle(std::string_view action, const FormFields& fields);

  // Whether "insertuser" makes an account that can sign in at once, or one that waits for
  // activation (and is then refused with "account is niet aktief").
  void setNewAccountsActive(bool active) { newAccountsActive_.store(active); }

 private:
  nlohmann::json checkUser(const FormFields& fields);
  nlohmann::json userData(std::int64_t userId);
  nlohmann::json insertUser(const FormFields& fields);
  nlohmann::json updateUser(std::int64_t userId, const FormFields& fields);
  nlohmann::json userStats(std::int64_t userId);
  nlohmann::json sessionReply(std::int64_t userId);
  // The message for an e-mail address or user name that another account already has.
  std::string takenBy(const std::string& username, const std::string& email,
                      std::int64_t exceptUserId) const;

  CallContext c_;
  std::atomic<bool> newAccountsActive_{true};
};

}  // namespace standin
