#pragma once

#include <optional>
#include <string>

namespace mivara {

// What the own-profile page holds when the user presses "opslaan".
struct ProfielUpdateInput {
  std::string username;
  std::string email;
  std::string bio;
  std::string password;  // a new password; empty keeps the one stored
  std::string passwordAgain;
};

// The profile's checks, run in their order: the message of the first that fails (shown under
// "Aanmelden"), or nothing when all pass. Lengths are counted in bytes. The password rules run
// only when a new password is typed; the second box alone is not looked at.
std::optional<std::string> profielUpdateProblem(const ProfielUpdateInput& input);

}  // namespace mivara
