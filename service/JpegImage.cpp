/*
 * Turns JPEG bytes into packed RGB and back through turbojpeg, and crops and resamples the pixels
 * in between. The usual path is decode(), then cover() for each wanted size, then encode() on each
 * result; cover() and encode() leave their image unchanged, so one decoded picture can feed
 * several sizes. Input that cannot be decoded comes back as nothing, while a failing handle or
 * encoder, or a buffer of the wrong size, throws.
 */
#include "service/JpegImage.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace standin {
namespace {

// Above a phone's photo (about 12 million); refused from the header, before any pixel memory
// is taken or any time is spent decoding.
constexpr long kMaxPixels = 4096L * 4096;

// Owns one turbojpeg handle, so that early returns and exceptions release it too. Copying is
// barred because two owners would destroy the same handle twice.
class TurboHandle {
 public:
  explicit TurboHandle(tjhandle handle) : handle_(handle) {
    if (handle_ == nullptr) throw std::runtime_error("turbojpeg: cannot create a handle");
  }
  ~TurboHandle() { tjDestroy(handle_); }
  TurboHandle(const TurboHandle&) = delete;
  TurboHandle& operator=(const TurboHandle&) = delete;
  tjhandle get() const { return handle_; }

 private:
  tjhandle handle_;
};

}  // namespace

JpegImage::JpegImage(int width, int height, std::vector<unsigned char> rgb)
    : width_(width), height_(height), rgb_(std::move(rgb)) {
  // The signs are tested before the casts, which would turn a negative size into a huge one.
  // cover() indexes rgb_ on the strength of this check.
  if (width_ <= 0 || height_ <= 0 ||
      rgb_.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3) {
    throw std::invalid_argument("JpegImage: pixel buffer does not match its size");
  }
}

std::optional<JpegImage> JpegImage::decode(const std::vector<unsigned char>& jpeg) {
  if (jpeg.empty()) return std::nullopt;
  TurboHandle handle(tjInitDecompress());
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colorspace = 0;
  if (tjDecompressHeader3(handle.get(), jpeg.data(), static_cast<unsigned long>(jpeg.size()),
                          &width, &height, &subsampling, &colorspace) != 0) {
    return std::nullopt;
  }
  // Dividing instead of multiplying keeps the test free of overflow. At height 5000 the limit is
  // 16777216 / 5000 = 3355, so a width of 3356 is refused. The zero test must come first, as
  // height is the divisor.
  if (width <= 0 || height <= 0 || width > kMaxPixels / height) {
    return std::nullopt;
  }
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
  if (tjDecompress2(handle.get(), jpeg.data(), static_cast<unsigned long>(jpeg.size()), rgb.data(),
                    width, 0, height, TJPF_RGB, TJFLAG_ACCURATEDCT) != 0) {
    return std::nullopt;
  }
  return JpegImage(width, height, std::move(rgb));
}

std::vector<unsigned char> JpegImage::encode(int quality) const {
  TurboHandle handle(tjInitCompress());
  // Starting from null lets turbojpeg allocate the output itself. That memory must go back through
  // tjFree, hence the copy into a vector before it is released.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  if (tjCompress2(handle.get(), rgb_.data(), width_, 0, height_, TJPF_RGB, &buffer, &size,
                  TJSAMP_420, quality, TJFLAG_ACCURATEDCT) != 0) {
    tjFree(buffer);
    throw std::runtime_error("turbojpeg: cannot encode");
  }
  std::vector<unsigned char> out(buffer, buffer + size);
  tjFree(buffer);
  return out;
}

// Both target sizes must be positive, since they are divisors here. For 400x200 onto 100x100 the
// source is too wide: cropWidth is 200 * 100 / 100 = 200, left is (400 - 200) / 2 = 100, and both
// steps are 2.
JpegImage JpegImage::cover(int width, int height) const {
  // The largest centred region of the target's aspect.
  double cropWidth = width_;
  double cropHeight = height_;
  if (static_cast<double>(width_) * height > static_cast<double>(height_) * width) {
    cropWidth = static_cast<double>(height_) * width / height;
  } else {
    cropHeight = static_cast<double>(width_) * height / width;
  }
  const double left = (width_ - cropWidth) / 2.0;
  const double top = (height_ - cropHeight) / 2.0;
  const double stepX = cropWidth / width;
  const double stepY = cropHeight / height;

  std::vector<unsigned char> out(static_cast<std::size_t>(width) * height * 3);
  // Coordinates past an edge repeat the edge pixel. The bilinear branch needs this, as it reads
  // one pixel outside the picture at the borders.
  auto pixel = [this](int x, int y, int channel) {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return static_cast<double>(rgb_[(static_cast<std::size_t>(y) * width_ + x) * 3 + channel]);
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char* target = &out[(static_cast<std::size_t>(y) * width + x) * 3];
      if (stepX >= 1.0 && stepY >= 1.0) {
        // Shrinking: the mean of the source pixels under the target pixel (box filter).
        const int x0 = static_cast<int>(left + x * stepX);
        const int y0 = static_cast<int>(top + y * stepY);
        // A box ends where the next one starts, so neighbours share no source pixel. The max keeps
        // each box at least one pixel wide, and so the divisor below above zero.
        const int x1 = std::max(x0 + 1, static_cast<int>(left + (x + 1) * stepX));
        const int y1 = std::max(y0 + 1, static_cast<int>(top + (y + 1) * stepY));
        for (int channel = 0; channel < 3; ++channel) {
          double sum = 0;
          for (int sy = y0; sy < y1; ++sy) {
            for (int sx = x0; sx < x1; ++sx) sum += pixel(sx, sy, channel);
          }
          target[channel] = static_cast<unsigned char>(std::lround(sum / ((x1 - x0) * (y1 - y0))));
        }
      } else {
        // Growing: bilinear between the four nearest source pixels.
        const double sx = left + (x + 0.5) * stepX - 0.5;
        const double sy = top + (y + 0.5) * stepY - 0.5;
        // Pixel centres lie at halves, so sx can be negative. Doubling an uncropped picture gives
        // -0.25 for x = 0: floor makes ix -1 and fx 0.75, where a plain cast would give 0 and a
        // negative weight.
        const int ix = static_cast<int>(std::floor(sx));
        const int iy = static_cast<int>(std::floor(sy));
        const double fx = sx - ix;
        const double fy = sy - iy;
        for (int channel = 0; channel < 3; ++channel) {
          const double value =
              (1 - fy) * ((1 - fx) * pixel(ix, iy, channel) + fx * pixel(ix + 1, iy, channel)) +
              fy * ((1 - fx) * pixel(ix, iy + 1, channel) + fx * pixel(ix + 1, iy + 1, channel));
          target[channel] = static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L));
        }
      }
    }
  }
  return JpegImage(width, height, std::move(out));
}

}  // namespace standin
