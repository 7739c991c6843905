#pragma once

#include <string>
#include <string_view>

// How a website's address is written under its entry in a page picture: the address a tap
// opens (a build setting), without its scheme and its closing slash, as people write it.
namespace assets {

inline std::string shownAddress(std::string_view address) {
  for (std::string_view scheme : {"https://", "http://"}) {
    if (address.substr(0, scheme.size()) == scheme) {
      address.remove_prefix(scheme.size());
      break;
    }
  }
  if (!address.empty() && address.back() == '/') address.remove_suffix(1);
  return std::string(address);
}

}  // namespace assets
