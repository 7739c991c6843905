#include "engine/render/JpegFile.h"

#include <cairo.h>
#include <turbojpeg.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/data/Files.h"
#include "engine/render/Canvas.h"
#include "engine/render/Picture.h"

namespace engine {

namespace {

// Writes the bytes into a fresh part file and moves it over path.
bool replaceFile(const std::string& path, const unsigned char* bytes, unsigned long size) {
  const std::filesystem::path part = path + ".part";
  std::error_code ec;
  // A part file left by an earlier run goes first; remove() takes a link away, not its target.
  std::filesystem::remove(part, ec);
  std::FILE* file = createExclusiveFile(part);
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes, 1, size, file) == size;
  ok = std::fclose(file) == 0 && ok;
  if (ok) std::filesystem::rename(part, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(part, ec);
    return false;
  }
  return true;
}

// The size the picture is decoded at: the smallest that the library's scaling gives that still
// covers the shown size, within the pixels a picture may hold; the largest within them where
// none covers it. False when no factor brings it within.
bool scaledSize(int& width, int& height, ShownSize shown) {
  int count = 0;
  const tjscalingfactor* factors = tjGetScalingFactors(&count);
  long long chosen = 0;
  bool chosenCovers = false;
  int chosenWidth = 0, chosenHeight = 0;
  for (int i = 0; factors != nullptr && i < count; ++i) {
    // Scaling up makes no more detail.
    if (factors[i].num > factors[i].denom) continue;
    const int w = TJSCALED(width, factors[i]);
    const int h = TJSCALED(height, factors[i]);
    const long long pixels = static_cast<long long>(w) * h;
    if (!withinPictureBudget(w, h, Picture::kMaxShownPixels)) continue;
    const bool covers = !shown.natural() && w >= shown.width && h >= shown.height;
    const bool better =
        covers ? !chosenCovers || pixels < chosen : !chosenCovers && pixels > chosen;
    if (better) {
      chosen = pixels;
      chosenCovers = covers;
      chosenWidth = w;
      chosenHeight = h;
    }
  }
  if (chosen == 0) return false;
  width = chosenWidth;
  height = chosenHeight;
  return true;
}

// A CMYK picture as its makers store it, each ink inverted (255 is none): into the display's
// BGRX, in place.
void cmykToBgrx(unsigned char* data, int width, int height, int stride) {
  for (int y = 0; y < height; ++y) {
    unsigned char* p = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x, p += 4) {
      const int c = p[0], m = p[1], ye = p[2], k = p[3];
      p[0] = static_cast<unsigned char>((ye * k + 127) / 255);
      p[1] = static_cast<unsigned char>((m * k + 127) / 255);
      p[2] = static_cast<unsigned char>((c * k + 127) / 255);
      p[3] = 0xFF;
    }
  }
}

// The bytes with their end marker; a copy with one added where it is missing, as some cameras
// and editors leave it out. Whatever else is damaged stays damaged.
std::span<const unsigned char> withEndMarker(std::span<const unsigned char> bytes,
                                             std::vector<unsigned char>& copy) {
  const std::size_t n = bytes.size();
  if (n >= 2 && bytes[n - 2] == 0xFF && bytes[n - 1] == 0xD9) return bytes;
  copy.assign(bytes.begin(), bytes.end());
  copy.push_back(0xFF);
  copy.push_back(0xD9);
  return copy;
}

}  // namespace

bool writeJpeg(const Canvas& canvas, const std::string& path, int quality) {
  tjhandle tj = tjInitCompress();
  if (!tj) return false;
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // Cairo's ARGB32 is BGRA in memory on little-endian machines; alpha is ignored.
  int rc = tjCompress2(tj, canvas.pixels(), canvas.width(), canvas.stride(), canvas.height(),
                       TJPF_BGRX, &out, &size, TJSAMP_420, quality, TJFLAG_ACCURATEDCT);
  const bool ok = rc == 0 && replaceFile(path, out, size);
  tjFree(out);
  tjDestroy(tj);
  return ok;
}

bool isJpeg(std::span<const unsigned char> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

cairo_surface_t* decodeJpeg(std::span<const unsigned char> given, ShownSize shown) {
  if (!isJpeg(given)) return nullptr;
  std::vector<unsigned char> copy;
  const std::span<const unsigned char> bytes = withEndMarker(given, copy);
  tjhandle tj = tjInitDecompress();
  if (!tj) return nullptr;
  const auto size = static_cast<unsigned long>(bytes.size());
  int w = 0, h = 0, sub = 0, space = 0;
  cairo_surface_t* result = nullptr;
  if (tjDecompressHeader3(tj, bytes.data(), size, &w, &h, &sub, &space) == 0 &&
      withinPictureBudget(w, h, Picture::kMaxPixels) && scaledSize(w, h, shown)) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    int stride = cairo_image_surface_get_stride(s);
    // Cairo's RGB24 is a native-endian 32-bit word: BGRX in memory on little-endian machines.
    // The library gives CMYK only as CMYK, four bytes a pixel as well.
    const bool cmyk = space == TJCS_CMYK || space == TJCS_YCCK;
    unsigned char* data = cairo_image_surface_get_data(s);
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
        tjDecompress2(tj, bytes.data(), size, data, w, stride, h, cmyk ? TJPF_CMYK : TJPF_BGRX,
                      0) == 0) {
      if (cmyk) cmykToBgrx(data, w, h, stride);
      cairo_surface_mark_dirty(s);
      result = s;
    } else {
      cairo_surface_destroy(s);
    }
  }
  tjDestroy(tj);
  return result;
}

}  // namespace engine
