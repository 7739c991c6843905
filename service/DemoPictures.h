#pragma once

#include <cstdint>
#include <vector>

namespace standin {

// Soft pictures for the demo's sample photos: a diagonal gradient between two colours with a
// gentle round glow, encoded as JPEG.
class DemoPictures {
 public:
  struct Colour {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
  };

  static std::vector<unsigned char> gradient(int width, int height, Colour from, Colour to,
                                             Colour glow);
};

}  // namespace standin
