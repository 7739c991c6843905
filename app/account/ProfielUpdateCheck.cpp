#include "app/account/ProfielUpdateCheck.h"

#include "app/account/PasswordRules.h"
#include "app/account/ProfielRegistrationCheck.h"

namespace mivara {

std::optional<std::string> profielUpdateProblem(const ProfielUpdateInput& in) {
  if (in.username.empty()) return "Vul een gebruikersnaam in";
  if (in.username.size() < 2 || in.username.size() > 32)
    return "Je gebruikersnaam moet minimaal 2 tekens en maximaal 32 tekens lang zijn";
  if (in.email.empty()) return "Vul een emailadres in";
  if (!containsEmailAddress(in.email)) return "Vul een correct emailadres in";
  if (in.password.empty()) return std::nullopt;
  return passwordProblem(in.password, in.passwordAgain);
}

}  // namespace mivara
