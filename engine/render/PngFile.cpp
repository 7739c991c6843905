#include "engine/render/PngFile.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>

#include "engine/render/Picture.h"

namespace engine {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t bigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

// The header chunk comes first in every PNG: its length (13), "IHDR", width, height, ...
bool headerSize(std::span<const unsigned char> bytes, long long& width, long long& height) {
  if (bytes.size() < 24 || bigEndian32(bytes.data() + 8) != 13 ||
      std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
    return false;
  }
  width = bigEndian32(bytes.data() + 16);
  height = bigEndian32(bytes.data() + 20);
  return true;
}

// Whether every chunk up to the end chunk lies within the bytes: its length, type, data and
// check. The decoder sets aside a chunk's stated length before reading it, so a few bytes that
// claim a gigabyte would have it ask for one; a chunk that runs past the end fails anyway.
bool chunksWithinBytes(std::span<const unsigned char> bytes) {
  std::size_t at = sizeof kSignature;
  while (bytes.size() - at >= 8) {
    const std::uint64_t length = bigEndian32(bytes.data() + at);
    if (length + 12 > bytes.size() - at) return false;
    if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return true;
    at += 12 + static_cast<std::size_t>(length);
  }
  return true;
}

struct ByteReader {
  std::span<const unsigned char> bytes;
  std::size_t pos = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<ByteReader*>(closure);
  if (length > r->bytes.size() - r->pos) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes.data() + r->pos, length);
  r->pos += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool isPng(std::span<const unsigned char> bytes) {
  return bytes.size() >= sizeof kSignature &&
         std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

cairo_surface_t* decodePng(std::span<const unsigned char> bytes) {
  long long width = 0;
  long long height = 0;
  if (!isPng(bytes) || !headerSize(bytes, width, height) ||
      !withinPictureBudget(width, height, Picture::kMaxShownPixels) || !chunksWithinBytes(bytes))
    return nullptr;
  ByteReader reader{bytes};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readBytes, &reader);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

}  // namespace engine
