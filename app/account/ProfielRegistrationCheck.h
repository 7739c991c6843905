#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mivara {

// What the registration block holds when the user presses "aanmelden".
struct RegistrationInput {
  std::string username;
  std::string email;
  std::string password;
  std::string passwordAgain;
};

// The registration's checks, run in their order: the message of the first that fails (shown
// under "Aanmelden"), or nothing when all pass. Lengths are counted in bytes.
std::optional<std::string> registrationProblem(const RegistrationInput& input);

// Whether the text holds, anywhere, an e-mail address: a run of A-Z a-z 0-9 . % + -, "@",
// another such run, "." and at least two letters or digits.
bool containsEmailAddress(std::string_view text);

}  // namespace mivara
