#pragma once

#include <array>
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
  // The useful-links page's thirteen outside websites, in the order of its picture.
  std::array<std::string, 13> supportLinks = {
      MIVARA_LINK_1,  MIVARA_LINK_2,  MIVARA_LINK_3, MIVARA_LINK_4, MIVARA_LINK_5,
      MIVARA_LINK_6,  MIVARA_LINK_7,  MIVARA_LINK_8, MIVARA_LINK_9, MIVARA_LINK_10,
      MIVARA_LINK_11, MIVARA_LINK_12, MIVARA_LINK_13};
};

}  // namespace mivara
