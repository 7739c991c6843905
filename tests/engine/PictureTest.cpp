#include <cairo.h>
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "support/DisplayFixture.h"

namespace {

using Bytes = std::vector<unsigned char>;
using engine::Dir;
using engine::Picture;

// A black grey-scale JPEG: small as a file, whatever its size in pixels.
Bytes jpeg(int width, int height) {
  const std::vector<unsigned char> grey(static_cast<std::size_t>(width) * height, 0);
  tjhandle tj = tjInitCompress();
  unsigned char* out = nullptr;
  unsigned long size = 0;
  tjCompress2(tj, grey.data(), width, width, height, TJPF_GRAY, &out, &size, TJSAMP_GRAY, 50, 0);
  Bytes bytes(out, out + size);
  tjFree(out);
  tjDestroy(tj);
  return bytes;
}

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<Bytes*>(closure)->insert(static_cast<Bytes*>(closure)->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// A one-bit PNG: a few kilobytes that decode into four bytes a pixel.
Bytes png(int width, int height) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A1, width, height);
  Bytes bytes;
  cairo_surface_write_to_png_stream(s, append, &bytes);
  cairo_surface_destroy(s);
  return bytes;
}

// A small PNG whose header claims another size.
Bytes pngClaiming(std::uint32_t width, std::uint32_t height) {
  Bytes bytes = png(8, 8);
  for (int i = 0; i < 4; ++i) {
    bytes[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
    bytes[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
  }
  return bytes;
}

// A small PNG with a text chunk before its end chunk: its stated length is the data's
// unless given, and the file may go on after its end chunk.
Bytes pngWithText(std::uint32_t statedLength = 0, Bytes after = {}) {
  Bytes bytes = png(8, 8);
  // A keyword, a zero byte, then the text.
  const std::string text = std::string("Comment") + '\0' + "gemaakt in de test";
  const std::uint32_t length = statedLength ? statedLength : text.size();
  Bytes chunk;
  for (int i = 0; i < 4; ++i) chunk.push_back(static_cast<unsigned char>(length >> (24 - 8 * i)));
  chunk.insert(chunk.end(), {'t', 'E', 'X', 't'});
  chunk.insert(chunk.end(), text.begin(), text.end());
  // The chunk's check: CRC-32 of its type and data.
  std::uint32_t check = 0xFFFFFFFFu;
  for (std::size_t i = 4; i < chunk.size(); ++i) {
    check ^= chunk[i];
    for (int bit = 0; bit < 8; ++bit) check = (check >> 1) ^ (0xEDB88320u & (0u - (check & 1u)));
  }
  check = ~check;
  for (int i = 0; i < 4; ++i) chunk.push_back(static_cast<unsigned char>(check >> (24 - 8 * i)));
  bytes.insert(bytes.end() - 12, chunk.begin(), chunk.end());
  bytes.insert(bytes.end(), after.begin(), after.end());
  return bytes;
}

// A CMYK JPEG of one colour, each ink stored inverted (255 is none), as editors write them.
Bytes cmykJpeg(int width, int height, unsigned char c, unsigned char m, unsigned char y,
               unsigned char k) {
  std::vector<unsigned char> pixels;
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {c, m, y, k});
  tjhandle tj = tjInitCompress();
  unsigned char* out = nullptr;
  unsigned long size = 0;
  tjCompress2(tj, pixels.data(), width, width * 4, height, TJPF_CMYK, &out, &size, TJSAMP_444, 90,
              0);
  Bytes bytes(out, out + size);
  tjFree(out);
  tjDestroy(tj);
  return bytes;
}

// The JPEG without its end marker, as some cameras leave it.
Bytes withoutEndMarker(Bytes bytes) {
  bytes.resize(bytes.size() - 2);
  return bytes;
}

Bytes cutInHalf(Bytes bytes) {
  bytes.resize(bytes.size() / 2);
  return bytes;
}

// The JPEG's frame header claims another size, and the data stops soon after it.
Bytes truncatedClaiming(int width, int height) {
  Bytes bytes = jpeg(16, 16);
  for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {  // start of frame
      bytes[i + 5] = static_cast<unsigned char>(height >> 8);
      bytes[i + 6] = static_cast<unsigned char>(height & 0xFF);
      bytes[i + 7] = static_cast<unsigned char>(width >> 8);
      bytes[i + 8] = static_cast<unsigned char>(width & 0xFF);
      break;
    }
  }
  bytes.resize(bytes.size() / 2);
  return bytes;
}

// A decoded picture holds at most Picture::kMaxShownPixels (1600 x 1200): a larger JPEG comes
// out smaller, scaled by n/8, a larger PNG not at all; past 8192 x 8192 nothing is decoded.
TEST(PictureTest, DecodesByContentWithinThePixelBudgetAndRefusesAnythingElse) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::optional<std::pair<int, int>> size;
  };
  const Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
  const Case cases[] = {
      {"small JPEG", jpeg(30, 20), std::pair{30, 20}},
      {"small PNG", png(20, 30), std::pair{20, 30}},
      {"JPEG of a phone's screen", jpeg(1600, 1200), std::pair{1600, 1200}},
      {"JPEG of a phone's camera, at 3/8", jpeg(4032, 3024), std::pair{1512, 1134}},
      {"JPEG at the budget, at 1/4", jpeg(8192, 2048), std::pair{2048, 512}},
      {"JPEG of a 48-megapixel camera, at 1/8", jpeg(8000, 6000), std::pair{1000, 750}},
      {"JPEG one column over the budget", jpeg(8193, 8192), std::nullopt},
      {"CMYK JPEG", cmykJpeg(40, 30, 255, 0, 0, 255), std::pair{40, 30}},
      {"JPEG without its end marker", withoutEndMarker(jpeg(30, 20)), std::pair{30, 20}},
      {"JPEG cut in its data", cutInHalf(jpeg(300, 200)), std::nullopt},
      {"PNG of a phone's screen", png(1600, 1200), std::pair{1600, 1200}},
      {"PNG one row over it", png(1600, 1201), std::nullopt},
      {"PNG at the budget", png(4096, 4096), std::nullopt},
      {"PNG claiming 20000 x 20000", pngClaiming(20000, 20000), std::nullopt},
      {"PNG claiming the largest size", pngClaiming(0xFFFFFFFF, 0xFFFFFFFF), std::nullopt},
      {"PNG with a text", pngWithText(), std::pair{8, 8}},
      {"PNG with bytes after its end", pngWithText(0, {'e', 'x', 't', 'r', 'a'}), std::pair{8, 8}},
      {"PNG whose text claims a gigabyte", pngWithText(1u << 30), std::nullopt},
      {"cut JPEG claiming 16384 x 16384", truncatedClaiming(16384, 16384), std::nullopt},
      {"GIF", gif, std::nullopt},
      {"text", Bytes{'n', 'o', ' ', 'p', 'i', 'c'}, std::nullopt},
      {"nothing", Bytes{}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto picture = Picture::decode(c.bytes);
    ASSERT_EQ(picture != nullptr, c.size.has_value()) << c.what;
    if (!picture) continue;
    EXPECT_EQ(picture->pixelWidth(), c.size->first) << c.what;
    EXPECT_EQ(picture->pixelHeight(), c.size->second) << c.what;
  }
}

// A picture comes out at the device pixels it is shown with where it has more: a JPEG scaled
// down while it is read (by the smallest n/8 that still covers them), then resampled.
TEST(PictureTest, DecodesAtTheSizeItIsShownNeverLarger) {
  struct Case {
    const char* what;
    Bytes bytes;
    engine::ShownSize shown;
    int width, height;
  };
  const Case cases[] = {
      {"JPEG at exactly 1/8", jpeg(4000, 3000), {500, 375}, 500, 375},
      {"JPEG between two factors", jpeg(4000, 3000), {600, 450}, 600, 450},
      {"JPEG smaller than shown", jpeg(300, 200), {600, 400}, 300, 200},
      {"JPEG shown at its own size", jpeg(4032, 3024), {}, 1512, 1134},
      {"PNG larger than shown", png(100, 100), {50, 40}, 50, 40},
      {"PNG smaller than shown in one side", png(100, 100), {200, 40}, 100, 40},
  };
  for (const auto& c : cases) {
    const auto picture = Picture::decode(c.bytes, c.shown);
    ASSERT_TRUE(picture) << c.what;
    EXPECT_EQ(picture->pixelWidth(), c.width) << c.what;
    EXPECT_EQ(picture->pixelHeight(), c.height) << c.what;
  }
}

// CMYK comes out in its colours, stored inverted as editors write it: no cyan, full magenta and
// yellow, no black is red.
TEST(PictureTest, ConvertsCmykToItsColours) {
  const auto picture = Picture::decode(cmykJpeg(16, 16, 255, 0, 0, 255));
  ASSERT_TRUE(picture);
  cairo_surface_flush(picture->surface());
  const auto* pixel =
      reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture->surface()));
  const int red = (pixel[0] >> 16) & 0xFF, green = (pixel[0] >> 8) & 0xFF, blue = pixel[0] & 0xFF;
  EXPECT_GT(red, 240);
  EXPECT_LT(green, 15);
  EXPECT_LT(blue, 15);
}

using PictureDisplayTest = enginetest::DisplayFixture;

TEST_F(PictureDisplayTest, APictureOverTheBudgetShowsNothingLikeAMissingOneWhateverItsName) {
  // A downloaded card picture is named ".jpg" whatever it holds.
  const Bytes bomb = png(4096, 4097);
  std::ofstream(dirs.file("m_post.jpg", Dir::Temporary), std::ios::binary)
      .write(reinterpret_cast<const char*>(bomb.data()), static_cast<std::streamsize>(bomb.size()));
  const Bytes fine = png(8, 8);
  std::ofstream(dirs.file("m_fine.jpg", Dir::Temporary), std::ios::binary)
      .write(reinterpret_cast<const char*>(fine.data()), static_cast<std::streamsize>(fine.size()));

  EXPECT_FALSE(display.newImage(display.stage(), "m_post.jpg", Dir::Temporary, 0, 0, 273, 224));
  EXPECT_FALSE(display.newImage(display.stage(), "m_none.jpg", Dir::Temporary, 0, 0, 273, 224));
  EXPECT_TRUE(display.newImage(display.stage(), "m_fine.jpg", Dir::Temporary, 0, 0, 273, 224));
}

}  // namespace
