/*
 * Checks a service address in two steps, first for parts a base address cannot have and then
 * against the engine's URL policy, and words a refusal for the user. No result means the address
 * may be used.
 */
#include "launch/ServiceAddressCheck.h"

#include "engine/net/UrlPolicy.h"

namespace mivara {

std::optional<std::string> serviceAddressProblem(std::string_view address,
                                                 std::string_view source) {
  const std::string name(source);
  // Every call's path is appended to the address, which a query or fragment would swallow.
  if (address.find_first_of("?#") != std::string_view::npos)
    return name + " is a base address and cannot hold a query (?) or a fragment (#)";
  const auto refusal = engine::urlRefusal(address);
  if (!refusal) return std::nullopt;
  // Each message starts with the source's name, so the reader knows which setting to change.
  switch (*refusal) {
    case engine::UrlRefusal::Malformed:
      return name +
             " is not a web address: it needs a scheme and a host, as in "
             "https://example.org/api/";
    case engine::UrlRefusal::OtherScheme:
      return name + " must begin with https:// (plain http:// only to this machine)";
    case engine::UrlRefusal::PlainHttpOffLoopback:
      return name +
             " uses plain http to another machine, which would send passwords and "
             "sessions readable on the way: use https, or http only to 127.0.0.1, [::1] "
             "or localhost";
  }
  return std::nullopt;
}

}  // namespace mivara
