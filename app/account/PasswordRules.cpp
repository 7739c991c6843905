/*
 * Checks a new password against a table of rules and returns the message of the first one broken.
 * Table order therefore decides what the user reads: "abc" repeated as "abd" breaks three rules
 * but reports just the length.
 */
#include "app/account/PasswordRules.h"

#include <algorithm>

namespace mivara {

namespace {

// Compares plain ASCII ranges, independent of locale: an accented letter does not satisfy the
// letter rule.
bool isLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

struct Rule {
  bool (*keeps)(std::string_view password, std::string_view again);
  const char* message;
};

constexpr Rule kRules[] = {
    {[](std::string_view p, std::string_view) { return p.size() >= 8 && p.size() <= 40; },
     "Je wachtwoord moet minimaal 8 tekens en maximaal 40 tekens lang zijn"},
    {[](std::string_view p, std::string_view) { return std::any_of(p.begin(), p.end(), isLetter); },
     "Je wachtwoord moet minimaal een letter bevatten"},
    {[](std::string_view p, std::string_view) { return std::any_of(p.begin(), p.end(), isDigit); },
     "Je wachtwoord moet minimaal een cijfer bevatten"},
    {[](std::string_view p, std::string_view again) { return again == p; },
     "Vul tweemaal hetzelfde wachtwoord in"},
};

}  // namespace

std::optional<std::string> passwordProblem(std::string_view password, std::string_view again) {
  for (const Rule& rule : kRules)
    if (!rule.keeps(password, again)) return rule.message;
  return std::nullopt;
}

}  // namespace mivara
