/*
 * Renders small object trees through a viewport into a canvas in memory and reads single pixels
 * back. Canvas colours are compared exactly. The capture test goes through a JPEG file, so it
 * decodes that file for its size, then shows it on a second display and compares colours with a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/render/Canvas.h"
#include "engine/render/ImageStore.h"
#include "engine/render/Renderer.h"
#include "support/DisplayFixture.h"

namespace {

using engine::Bounds;
using engine::Canvas;
using engine::Renderer;
using engine::Viewport;
using enginetest::DisplayFixture;

struct Rgb {
  int r, g, b;
};

// Cairo's ARGB32 is one native-endian word per pixel.
Rgb pixelAt(const Canvas& c, int x, int y) {
  // The stride counts bytes, so the row is found in bytes first and only then indexed by x in
  // 32-bit words. Neither x nor y is checked: probes must lie inside the canvas.
  const auto* row = c.pixels() + static_cast<std::ptrdiff_t>(y) * c.stride();
  std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
  // Alpha, the top byte, is dropped, so a fully transparent pixel reads as {0, 0, 0}.
  return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
          static_cast<int>(v & 0xff)};
}

// Grows an empty Bounds by two opposite corners.
Bounds box(double x0, double y0, double x1, double y1) {
  Bounds b;
  b.add(engine::Point{x0, y0});
  b.add(engine::Point{x1, y1});
  return b;
}

using RendererTest = DisplayFixture;

TEST_F(RendererTest, DrawsAtDevicePixelsLetterboxedWithBarsOutsideTheContentArea) {
  // 100 x 300 pixels for 50 x 100 units: two pixels a unit, 50-pixel bars above and below.
  Viewport v = Viewport::letterbox(100, 300, 50, 100);
  // The width allows 100 / 50 = 2 and the height 300 / 100 = 3. The smaller wins, leaving 300 -
  // 200 = 100 pixels for the two bars. The probes below are worked out from this scale.
  ASSERT_EQ(v.scale, 2);
  display.newRect(display.stage(), 0, 0, 50, 100)->setFill({0, 0, 255});
  display.newRect(display.stage(), 10, 10, 5, 5)->setFill({255, 0, 0});
  Canvas canvas(100, 300);
  Renderer().render(display.stage(), canvas, v);

  struct Probe {
    int x, y;
    Rgb expected;
  };
  const Probe probes[] = {
      {50, 10, {0, 0, 0}},     // bar above: nothing drawn there
      {50, 290, {0, 0, 0}},    // bar below
      {50, 150, {0, 0, 255}},  // content
      {20, 70, {255, 0, 0}},   // the red square's first pixel: (10, 10) units -> (20, 50 + 20)
      {29, 79, {255, 0, 0}},   // its last pixel
      {30, 80, {0, 0, 255}},   // just outside: no anti-aliased seam
  };
  for (const auto& p : probes) {
    Rgb got = pixelAt(canvas, p.x, p.y);
    EXPECT_EQ(got.r, p.expected.r) << p.x << "," << p.y;
    EXPECT_EQ(got.g, p.expected.g) << p.x << "," << p.y;
    EXPECT_EQ(got.b, p.expected.b) << p.x << "," << p.y;
  }
}

TEST_F(RendererTest, HiddenAndTransparentObjectsAreNotDrawn) {
  Viewport v = Viewport::letterbox(20, 20, 20, 20);
  display.newRect(display.stage(), 0, 0, 20, 20)->setFill({0, 255, 0});
  // Red would show at (5, 5) if the hidden square were drawn, and at (15, 15) if the group's zero
  // alpha didn't reach its child.
  auto hidden = display.newRect(display.stage(), 0, 0, 10, 10);
  hidden->setFill({255, 0, 0});
  hidden->setVisible(false);
  auto group = display.newGroup(display.stage());
  group->setAlpha(0);
  display.newRect(*group, 10, 10, 10, 10)->setFill({255, 0, 0});
  Canvas canvas(20, 20);
  Renderer().render(display.stage(), canvas, v);
  EXPECT_EQ(pixelAt(canvas, 5, 5).r, 0);
  EXPECT_EQ(pixelAt(canvas, 15, 15).r, 0);
}

TEST_F(RendererTest, CaptureSavesTheRegionAtDevicePixelsAsAJpeg) {
  Viewport v = Viewport::letterbox(200, 400, 100, 200);
  display.newRect(display.stage(), 0, 0, 100, 200)->setFill({255, 255, 255});
  display.newRect(display.stage(), 20, 30, 40, 40)->setFill({226, 1, 123});
  auto file = dirs.file("crop.jpg", engine::Dir::Documents).string();
  // The region is exactly the magenta square: 40 units at two pixels a unit give the 80 x 80
  // checked below.
  ASSERT_TRUE(Renderer().captureJpeg(display.stage(), v, box(20, 30, 60, 70), file));

  auto picture = engine::ImageStore::decodeFile(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pixelWidth(), 80);
  EXPECT_EQ(picture->pixelHeight(), 80);
  // The middle of the capture is the magenta square, within JPEG's error.
  Canvas probe(80, 80);
  Viewport one = Viewport::letterbox(80, 80, 80, 80);
  // A display of its own, holding just the saved picture, so the probe can't hit the square drawn
  // above. It shares dirs and so finds crop.jpg by name.
  engine::Display shown(dirs, fonts);
  shown.newImage(shown.stage(), "crop.jpg", engine::Dir::Documents, 0, 0);
  Renderer().render(shown.stage(), probe, one);
  Rgb mid = pixelAt(probe, 40, 40);
  EXPECT_NEAR(mid.r, 226, 8);
  EXPECT_NEAR(mid.g, 1, 8);
  EXPECT_NEAR(mid.b, 123, 8);

  // An empty region is refused.
  EXPECT_FALSE(Renderer().captureJpeg(display.stage(), v, Bounds{}, file));
}

}  // namespace
