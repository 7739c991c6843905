// Picture loading on any bytes, in the app and in the service: nothing crashes, and whatever
// decodes stays within the pixels a picture may hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/render/Picture.h"
#include "service/JpegImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto picture = engine::Picture::decode(std::span<const unsigned char>(data, size))) {
    const long long pixels = static_cast<long long>(picture->pixelWidth()) * picture->pixelHeight();
    if (pixels <= 0 || pixels > engine::Picture::kMaxShownPixels) std::abort();
  }
  const std::vector<unsigned char> bytes(data, data + size);
  if (const auto image = standin::JpegImage::decode(bytes)) {
    const long long pixels = static_cast<long long>(image->width()) * image->height();
    if (pixels <= 0 || pixels > 4096LL * 4096) std::abort();
    (void)image->cover(8, 8);
  }
  return 0;
}
