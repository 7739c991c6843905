#pragma once

#include <curl/curl.h>

#include <optional>
#include <string_view>

namespace engine {

// Addresses the client may reach: https anywhere, plain http only on a loopback host
// (127.0.0.1, ::1, localhost) for tests and the local demo.
bool isPermittedUrl(std::string_view url);

// Why an address is refused, for a launcher to say before anything is sent.
enum class UrlRefusal {
  Malformed,            // no address at all: no scheme, no host, or characters it cannot hold
  OtherScheme,          // neither https nor http
  PlainHttpOffLoopback  // http to a host that is not this machine
};
// Nothing when the address is permitted.
std::optional<UrlRefusal> urlRefusal(std::string_view url);

// Parses a permitted address for a transfer (nullptr when refused). The transfer uses this very
// parse, so what was checked is what is fetched. The caller frees it with curl_url_cleanup.
CURLU* parsePermittedUrl(std::string_view url);

}  // namespace engine
