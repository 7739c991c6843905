#pragma once

#include <string>

namespace mivara {

// Build settings with defaults (none is a secret). The launchers may override the base address
// from the environment for tests and the local demo.
struct Settings {
  // The web service's base address; ends with a slash.
  std::string hostname = MIVARA_DEFAULT_HOSTNAME;
  std::string facebookAppId = MIVARA_FACEBOOK_APP_ID;
  std::string logoUrl = MIVARA_LOGO_URL;
  std::string webPageUrl = MIVARA_WEB_PAGE_URL;
  std::string feedbackAddress = MIVARA_FEEDBACK_ADDRESS;
};

}  // namespace mivara
