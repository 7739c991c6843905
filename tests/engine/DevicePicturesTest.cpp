// Pictures kept at device pixels: resampled once, copied 1:1, gone with their source.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "support/DisplayFixture.h"

namespace {

using engine::Canvas;
using engine::Renderer;
using engine::Viewport;

struct DevicePicturesTest : enginetest::DisplayFixture {
  // A PNG of w x h pixels: a diagonal gradient whose left half is opaque and right half clear.
  void writeHalfClearGradient(const std::string& name, int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.9, 0.1, 0.5);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.7, 0.9);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 0, w / 2.0, h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, dirs.file(name, engine::Dir::Resource).c_str());
    cairo_surface_destroy(s);
  }
  static int maxDifference(const Canvas& a, const Canvas& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const auto pa = reinterpret_cast<const std::uint32_t*>(a.pixels() + y * a.stride())[x];
        const auto pb = reinterpret_cast<const std::uint32_t*>(b.pixels() + y * b.stride())[x];
        for (int shift = 0; shift < 32; shift += 8)
          worst = std::max(worst, std::abs(static_cast<int>((pa >> shift) & 0xff) -
                                           static_cast<int>((pb >> shift) & 0xff)));
      }
    return worst;
  }
  // Draws a frame at two pixels a unit and gives the bytes the copies hold after it.
  std::size_t drawnBytes(Canvas& canvas) {
    renderer.render(display.stage(), canvas, viewport);
    return renderer.devicePictures().bytes();
  }

  Viewport viewport = Viewport::letterbox(200, 200, 100, 100);
  Renderer renderer;
};

TEST_F(DevicePicturesTest, APictureIsScaledOnceAndLooksAsWhenScaledEveryFrame) {
  writeHalfClearGradient("photo.png", 64, 48);
  std::filesystem::copy_file(dirs.file("photo.png", engine::Dir::Resource),
                             dirs.file("photo.png", engine::Dir::Documents));
  display.newRect(display.stage(), 0, 0, 100, 100)->setFill({255, 255, 255});
  // A download: nothing keeps it decoded once it is no longer shown.
  auto photo = display.newImage(display.stage(), "photo.png", engine::Dir::Documents, 10, 10);
  ASSERT_TRUE(photo);
  Canvas copied(200, 200);
  EXPECT_EQ(drawnBytes(copied), 128u * 96u * 4u);
  EXPECT_EQ(drawnBytes(copied), 128u * 96u * 4u);

  // Turned by a hair, the picture is drawn directly, scaled in the frame as it always was.
  photo->setRotation(1e-9);
  Canvas direct(200, 200);
  drawnBytes(direct);
  EXPECT_LE(maxDifference(copied, direct), 4);

  // The copy goes with its picture.
  photo->removeSelf();
  photo.reset();
  EXPECT_EQ(drawnBytes(direct), 0u);
}

TEST_F(DevicePicturesTest, ASizeThatChangesEveryFrameIsNotCopiedUntilItStandsStill) {
  writeHalfClearGradient("grow.png", 40, 40);
  auto image = display.newImage(display.stage(), "grow.png", engine::Dir::Resource, 0, 0, 10, 10);
  ASSERT_TRUE(image);
  Canvas canvas(200, 200);
  const std::size_t first = drawnBytes(canvas);
  EXPECT_EQ(first, 20u * 20u * 4u);
  for (double size : {12.0, 14.0, 16.0}) {
    image->setSize(size, size);
    EXPECT_EQ(drawnBytes(canvas), first) << size;
  }
  EXPECT_EQ(drawnBytes(canvas), first + 32u * 32u * 4u);
}

TEST_F(DevicePicturesTest, TheClearPartOfAPictureIsMarkedAndItsOpaquePartHidesWhatIsBeneath) {
  writeHalfClearGradient("half.png", 64, 64);
  auto picture = engine::ImageStore::decodeFile(dirs.file("half.png", engine::Dir::Resource));
  ASSERT_TRUE(picture);
  auto copy = engine::DevicePictures::make(*picture, {0, 0, 64, 64}, 64, 64);
  EXPECT_FALSE(copy->opaque);
  ASSERT_EQ(copy->drawn.size(), 1u);
  EXPECT_EQ(copy->drawn[0].x1, 32);
  ASSERT_EQ(copy->solid.size(), 1u);
  EXPECT_EQ(copy->solid[0].x1, 32);

  auto under = display.newRect(display.stage(), 0, 0, 10, 64);
  under->setFill({0, 255, 0});
  display.newImage(display.stage(), "half.png", engine::Dir::Resource, 0, 0);
  Canvas canvas(64, 64);
  renderer.render(display.stage(), canvas, Viewport::letterbox(64, 64, 64, 64));
  EXPECT_EQ(renderer.lastFrame().covered, 1);
}

}  // namespace
