#pragma once

#include <cstddef>

namespace engine {

// Byte limits of what the client receives, enforced while it arrives: a transfer over its
// limit fails like a dropped one.
struct HttpLimits {
  // The body of a data call's or an upload's answer.
  std::size_t answerBytes = 4u << 20;
  // One downloaded file.
  std::size_t downloadBytes = 20u << 20;
};

}  // namespace engine
