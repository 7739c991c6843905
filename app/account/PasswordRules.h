#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mivara {

// The rules a new password keeps, in the order they are told: 8 to 40 bytes, a letter, a
// digit, and the same text typed twice. The message of the first rule it breaks (shown under
// "Aanmelden"), or nothing when it keeps them all.
std::optional<std::string> passwordProblem(std::string_view password, std::string_view again);

}  // namespace mivara
