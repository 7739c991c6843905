#pragma once

#include <string>
#include <string_view>

namespace engine {

// The MD5 digest of the text's bytes as 32 lower-case hexadecimal digits ("" if the digest is
// unavailable).
std::string md5Hex(std::string_view text);

}  // namespace engine
