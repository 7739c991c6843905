#pragma once

#include <curl/curl.h>

#include <string_view>

namespace engine {

// Addresses the client may reach: https anywhere, plain http only on a loopback host
// (127.0.0.1, ::1, localhost) for tests and the local demo.
bool isPermittedUrl(std::string_view url);

// Parses a permitted address for a transfer (nullptr when refused). The transfer uses this very
// parse, so what was checked is what is fetched. The caller frees it with curl_url_cleanup.
CURLU* parsePermittedUrl(std::string_view url);

}  // namespace engine
