/*
 * Paints a diagonal two-colour gradient with a round glow into an RGB buffer, three bytes a pixel
 * and row by row, then hands that buffer to the JPEG encoder.
 */
#include "service/DemoPictures.h"

#include <algorithm>
#include <cmath>

#include "service/JpegImage.h"

namespace standin {

std::vector<unsigned char> DemoPictures::gradient(int width, int height, Colour from, Colour to,
                                                  Colour glow) {
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
  const double glowX = width * 0.68;
  const double glowY = height * 0.32;
  const double glowRadius = std::min(width, height) * 0.42;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double t = (static_cast<double>(x) / width + static_cast<double>(y) / height) / 2.0;
      const double distance = std::hypot(x - glowX, y - glowY) / glowRadius;
      const double g = std::clamp(1.0 - distance, 0.0, 1.0);
      // The weight falls from 0.55 at the glow's centre to 0 at one radius and beyond, so the glow
      // colour never fully covers the gradient. With a 100, b 200 and t 0.5 the base is 150; a
      // glow of 250 at full weight gives 205.
      const double glowWeight = 0.55 * g * g * (3 - 2 * g);  // smooth edge
      auto mix = [&](std::uint8_t a, std::uint8_t b, std::uint8_t c) {
        const double base = a + (b - a) * t;
        return static_cast<unsigned char>(std::lround(base + (c - base) * glowWeight));
      };
      unsigned char* pixel = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      pixel[0] = mix(from.r, to.r, glow.r);
      pixel[1] = mix(from.g, to.g, glow.g);
      pixel[2] = mix(from.b, to.b, glow.b);
    }
  }
  return JpegImage(width, height, std::move(rgb)).encode(90);
}

}  // namespace standin
