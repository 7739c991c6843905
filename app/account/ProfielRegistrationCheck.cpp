#include "app/account/ProfielRegistrationCheck.h"

#include <algorithm>
#include <cstddef>

namespace mivara {

namespace {

bool isAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isAddressChar(char c) {
  return isAsciiLetter(c) || isAsciiDigit(c) || c == '.' || c == '%' || c == '+' || c == '-';
}

bool lengthWithin(std::string_view text, std::size_t least, std::size_t most) {
  return text.size() >= least && text.size() <= most;
}

bool isLetterOrDigit(char c) {
  return isAsciiLetter(c) || isAsciiDigit(c);
}

// After an at sign: a run of address characters, then a dot followed by two letters or digits.
// The run may hold dots itself, so each dot after its first character can be the one.
bool domainFollows(std::string_view text, std::size_t from) {
  for (std::size_t dot = from + 1; dot < text.size() && isAddressChar(text[dot - 1]); ++dot) {
    if (text[dot] == '.' && dot + 2 < text.size() && isLetterOrDigit(text[dot + 1]) &&
        isLetterOrDigit(text[dot + 2]))
      return true;
  }
  return false;
}

}  // namespace

bool containsEmailAddress(std::string_view text) {
  for (std::size_t at = 1; at < text.size(); ++at) {
    if (text[at] == '@' && isAddressChar(text[at - 1]) && domainFollows(text, at + 1)) return true;
  }
  return false;
}

std::optional<std::string> registrationProblem(const RegistrationInput& in) {
  if (in.username.empty()) return "Vul een gebruikersnaam in";
  if (!lengthWithin(in.username, 2, 16))
    return "Je gebruikersnaam moet minimaal 2 tekens en maximaal 16 tekens lang zijn";
  if (in.email.empty()) return "Vul een emailadres in";
  if (!containsEmailAddress(in.email)) return "Vul een correct emailadres in";
  if (in.password.empty()) return "Vul een wachtwoord in";
  if (!lengthWithin(in.password, 8, 40))
    return "Je wachtwoord moet minimaal 8 tekens en maximaal 40 tekens lang zijn";
  if (std::none_of(in.password.begin(), in.password.end(), isAsciiLetter))
    return "Je wachtwoord moet minimaal een letter bevatten";
  if (std::none_of(in.password.begin(), in.password.end(), isAsciiDigit))
    return "Je wachtwoord moet minimaal een cijfer bevatten";
  if (in.passwordAgain != in.password) return "Vul tweemaal hetzelfde wachtwoord in";
  return std::nullopt;
}

}  // namespace mivara
