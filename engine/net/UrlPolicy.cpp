/*
 * Parses addresses with curl's URL parser and decides by scheme and host whether they may be used.
 * The yes-or-no check goes through the same parse a transfer gets, while the refusal reason
 * repeats the tests in order, so both must change together.
 */
#include "engine/net/UrlPolicy.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

namespace {

// Gives one component in lower case, so the comparisons ignore case, or empty text when curl has
// none.
std::string part(CURLU* url, CURLUPart which) {
  char* value = nullptr;
  if (curl_url_get(url, which, &value, 0) != CURLUE_OK || value == nullptr) return {};
  std::string text(value);
  curl_free(value);
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool isLoopbackHost(const std::string& host) {
  // curl hands back an IPv6 host with its brackets, hence "[::1]".
  return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

}  // namespace

CURLU* parsePermittedUrl(std::string_view url) {
  CURLU* parsed = curl_url();
  if (parsed == nullptr) return nullptr;
  // Without CURLU_GUESS_SCHEME or CURLU_DEFAULT_SCHEME an address must name its scheme.
  if (curl_url_set(parsed, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK) {
    const std::string scheme = part(parsed, CURLUPART_SCHEME);
    if (scheme == "https" || (scheme == "http" && isLoopbackHost(part(parsed, CURLUPART_HOST))))
      return parsed;
  }
  curl_url_cleanup(parsed);
  return nullptr;
}

std::optional<UrlRefusal> urlRefusal(std::string_view url) {
  CURLU* parsed = curl_url();
  if (parsed == nullptr) return UrlRefusal::Malformed;
  const bool understood =
      curl_url_set(parsed, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK;
  // Both parts are copied out before the parse is freed.
  const std::string scheme = understood ? part(parsed, CURLUPART_SCHEME) : "";
  const std::string host = understood ? part(parsed, CURLUPART_HOST) : "";
  curl_url_cleanup(parsed);
  // Tested before the scheme, so an ftp address without a host counts as Malformed, not
  // OtherScheme.
  if (!understood || host.empty()) return UrlRefusal::Malformed;
  if (scheme == "https") return std::nullopt;
  if (scheme != "http") return UrlRefusal::OtherScheme;
  if (!isLoopbackHost(host)) return UrlRefusal::PlainHttpOffLoopback;
  return std::nullopt;
}

bool isPermittedUrl(std::string_view url) {
  CURLU* parsed = parsePermittedUrl(url);
  curl_url_cleanup(parsed);
  return parsed != nullptr;
}

}  // namespace engine
