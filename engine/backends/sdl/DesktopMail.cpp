/*
 * Turns a mail into one mailto: address and leaves the opening to the browser.
 */
#include "engine/backends/sdl/DesktopMail.h"

#include "engine/platform/MailtoUrl.h"

namespace engine {

void DesktopMail::compose(const std::string& to, const std::string& subject,
                          const std::string& body) {
  opener_.openURL(mailtoUrl(to, subject, body));
}

}  // namespace engine
