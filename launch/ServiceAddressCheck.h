#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mivara {

// What is wrong with the web service's base address the app would be started with, said so that
// whoever set it can mend it; nothing when every call can go to it. `source` names where the
// address came from ("MIVARA_HOSTNAME"). The address itself is never repeated, as it may hold
// more than a host.
std::optional<std::string> serviceAddressProblem(std::string_view address, std::string_view source);

}  // namespace mivara
