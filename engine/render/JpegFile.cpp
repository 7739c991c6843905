#include "engine/render/JpegFile.h"

#include <cairo.h>
#include <turbojpeg.h>

#include <cstdio>
#include <filesystem>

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

// The size the picture is decoded at: its own, or the largest that the library's scaling gives
// within the pixels a picture may hold. False when no factor brings it within.
bool shrinkToShown(int& width, int& height) {
  if (withinPictureBudget(width, height, Picture::kMaxShownPixels)) return true;
  int count = 0;
  const tjscalingfactor* factors = tjGetScalingFactors(&count);
  long long best = 0;
  int bestWidth = 0, bestHeight = 0;
  for (int i = 0; factors != nullptr && i < count; ++i) {
    const int w = TJSCALED(width, factors[i]);
    const int h = TJSCALED(height, factors[i]);
    const long long pixels = static_cast<long long>(w) * h;
    if (withinPictureBudget(w, h, Picture::kMaxShownPixels) && pixels > best) {
      best = pixels;
      bestWidth = w;
      bestHeight = h;
    }
  }
  if (best == 0) return false;
  width = bestWidth;
  height = bestHeight;
  return true;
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

cairo_surface_t* decodeJpeg(std::span<const unsigned char> bytes) {
  if (!isJpeg(bytes)) return nullptr;
  tjhandle tj = tjInitDecompress();
  if (!tj) return nullptr;
  const auto size = static_cast<unsigned long>(bytes.size());
  int w = 0, h = 0, sub = 0, space = 0;
  cairo_surface_t* result = nullptr;
  if (tjDecompressHeader3(tj, bytes.data(), size, &w, &h, &sub, &space) == 0 &&
      withinPictureBudget(w, h, Picture::kMaxPixels) && shrinkToShown(w, h)) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    int stride = cairo_image_surface_get_stride(s);
    // Cairo's RGB24 is a native-endian 32-bit word: BGRX in memory on little-endian machines.
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
        tjDecompress2(tj, bytes.data(), size, cairo_image_surface_get_data(s), w, stride, h,
                      TJPF_BGRX, 0) == 0) {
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
