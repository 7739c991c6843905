/*
 * Builds a mailto address piece by piece, encoding the text between the "@" signs and adding only
 * the fields that have text.
 */
#include "engine/platform/MailtoUrl.h"

#include <string_view>

#include "engine/net/FormEncoder.h"

namespace engine {

std::string mailtoUrl(const std::string& to, const std::string& subject, const std::string& body) {
  std::string url = "mailto:";
  std::string_view rest = to;
  for (auto at = rest.find('@'); at != std::string_view::npos; at = rest.find('@')) {
    url += urlEncode(rest.substr(0, at));
    url += '@';
    rest.remove_prefix(at + 1);
  }
  url += urlEncode(rest);
  // The first field present takes "?", later ones "&"; with an empty subject the body follows "?".
  char separator = '?';
  for (auto [name, value] : {std::pair{"subject", &subject}, std::pair{"body", &body}}) {
    if (value->empty()) continue;
    url += separator;
    url += name;
    url += '=';
    url += urlEncode(*value);
    separator = '&';
  }
  return url;
}

}  // namespace engine
