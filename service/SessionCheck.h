#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "service/FormFields.h"
#include "service/ServiceDatabase.h"
#include "service/TokenSource.h"

namespace standin {

// Binds sessions to accounts: a call counts as the account's only when its `sessionid` was
// issued to the account whose `uniqueuserid` it sends along.
class SessionCheck {
 public:
  SessionCheck(ServiceDatabase& db, TokenSource& tokens) : db_(db), tokens_(tokens) {}

  static constexpr const char* kRefused = "Je bent niet meer ingelogd. Log opnieuw in.";

  // The caller's account id, or nothing when the pair does not belong together.
  std::optional<std::int64_t> caller(const std::string& sessionid,
                                     const std::string& uniqueuserid) const;
  std::optional<std::int64_t> caller(const FormFields& fields) const {
    return caller(fields.value("sessionid"), fields.value("uniqueuserid"));
  }
  // A caller that sends no session pair at all (the feeds load once while nobody is signed in).
  static bool isAnonymous(const FormFields& fields) {
    return fields.value("sessionid").empty() && fields.value("uniqueuserid").empty();
  }

  // A fresh session for an account; returns its id.
  std::string open(std::int64_t userId);

 private:
  ServiceDatabase& db_;
  TokenSource& tokens_;
};

}  // namespace standin
