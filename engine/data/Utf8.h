#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The longest start of text that fits in limit bytes without splitting a UTF-8 character.
std::string cutToBytes(std::string_view text, std::size_t limit);

}  // namespace engine
