#pragma once

#include <optional>
#include <vector>

namespace standin {

// A picture as 8-bit RGB pixels, read from and written to JPEG, with the one scaling the
// picture store needs: cover a target size (centre crop to its aspect, then scale).
class JpegImage {
 public:
  JpegImage(int width, int height, std::vector<unsigned char> rgb);

  // Nothing for bytes that are not a JPEG, or for a picture too large to be a phone's photo.
  static std::optional<JpegImage> decode(const std::vector<unsigned char>& jpeg);
  std::vector<unsigned char> encode(int quality = 85) const;

  JpegImage cover(int width, int height) const;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<unsigned char>& rgb() const { return rgb_; }

 private:
  int width_;
  int height_;
  std::vector<unsigned char> rgb_;
};

}  // namespace standin
