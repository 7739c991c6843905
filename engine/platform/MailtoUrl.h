#pragma once

#include <string>

namespace engine {

// A mailto: address for a mail composer: the recipient with every byte but "@" outside
// A-Z a-z 0-9 - . _ ~ percent-encoded, then the subject and the body (each left out when
// empty) encoded the same way, so no text can add a header or a second recipient.
std::string mailtoUrl(const std::string& to, const std::string& subject, const std::string& body);

}  // namespace engine
