#pragma once

#include <string>

namespace mivara {

// The signed-in account under the names every screen reads. Only the session writes them.
struct SessionState {
  int profiel_Aangemeld = 0;
  std::string profiel_UserId;
  std::string profiel_Username;
  std::string profiel_Email;
  std::string profiel_Password;  // MD5 digest, lower-case hex; the password itself is never held
  std::string profiel_SessieId;
  std::string profiel_UniqueUserId;
  std::string profiel_Foto;
  std::string profiel_Bio;
  std::string profiel_ActiveBackground = "1";

  bool signedIn() const { return profiel_Aangemeld == 1; }
};

}  // namespace mivara
