// What a frame leaves out: touch-only objects, layers that opaque ones above cover, groups off
// the buffer; and that what it draws looks as if everything had been drawn.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "engine/input/HitTest.h"
#include "engine/render/CairoShapes.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "support/DisplayFixture.h"

namespace {

using engine::Canvas;
using engine::Renderer;
using engine::Viewport;

struct FrameCullingTest : enginetest::DisplayFixture {
  // Renders into a canvas first filled with the given colour, so a pixel left undrawn shows.
  void renderOver(Canvas& canvas, double r, double g, double b) {
    cairo_t* cr = cairo_create(canvas.surface());
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    cairo_destroy(cr);
    renderer.render(display.stage(), canvas, viewport);
  }
  static bool samePixels(const Canvas& a, const Canvas& b) {
    return std::memcmp(
               a.pixels(), b.pixels(),
               static_cast<std::size_t>(a.stride()) * static_cast<std::size_t>(a.height())) == 0;
  }
  static std::uint32_t pixel(const Canvas& c, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(c.pixels() + y * c.stride())[x];
  }

  Viewport viewport = Viewport::letterbox(80, 120, 40, 60);  // two pixels a unit
  Renderer renderer;
};

TEST_F(FrameCullingTest, ATouchOnlyObjectIsHitAsBeforeButNeverDrawn) {
  display.newRect(display.stage(), 0, 0, 40, 60)->setFill({199, 226, 246});
  display.newRect(display.stage(), 5, 5, 20, 20)->setFill({226, 1, 123});
  auto zone = display.newRect(display.stage(), 0, 0, 40, 60);
  zone->setFill({150, 150, 150});
  zone->setAlpha(0.01);

  // The reference: the same tree with the zone at alpha 0.
  zone->setAlpha(0);
  Canvas reference(80, 120);
  renderer.render(display.stage(), reference, viewport);
  zone->setAlpha(0.01);
  zone->setTouchOnly(true);
  Canvas canvas(80, 120);
  renderer.render(display.stage(), canvas, viewport);
  EXPECT_TRUE(samePixels(canvas, reference));
  EXPECT_EQ(zone->alpha(), 0.01);

  auto hit = engine::HitTest::at(display.stage(), {10, 10});
  ASSERT_FALSE(hit.leaves.empty());
  EXPECT_EQ(hit.leaves.front(), zone);
  // Hidden or at alpha 0 it takes nothing, as any object.
  zone->setAlpha(0);
  EXPECT_NE(engine::HitTest::at(display.stage(), {10, 10}).leaves.front(), zone);
}

TEST_F(FrameCullingTest, CoveredLayersAreNotDrawnAndTheFrameLooksTheSame) {
  // Bottom to top: a backdrop and a background both wholly covered by the page, a rectangle
  // partly under an opaque card, half-transparent and rotated layers that hide nothing.
  auto backdrop = display.newRect(display.stage(), 0, 0, 40, 60);
  backdrop->setFill({0, 0, 255});
  auto page = display.newGroup(display.stage());
  display.newRect(*page, 0, 0, 40, 60)->setFill({255, 255, 255});
  auto under = display.newRect(*page, 5, 5, 30, 10);
  under->setFill({0, 255, 0});
  display.newRect(*page, 5, 5, 20, 10)->setFill({255, 0, 0});
  auto veil = display.newRect(*page, 0, 30, 40, 10);
  veil->setFill({0, 0, 0, 0.5});
  auto turned = display.newRect(*page, 10, 45, 10, 10);
  turned->setFill({0, 0, 0});
  turned->setRotation(45);
  auto behindVeil = display.newRect(display.stage(), 0, 0, 1, 1);
  behindVeil->setFill({1, 2, 3});
  page->insert(1, behindVeil);
  behindVeil->setPosition(0, 32);

  Canvas magenta(80, 120), green(80, 120);
  renderOver(magenta, 1, 0, 1);
  EXPECT_FALSE(renderer.lastFrame().cleared);
  // The backdrop, and the black of the clear, lie wholly under the page.
  EXPECT_EQ(renderer.lastFrame().covered, 1);
  renderOver(green, 0, 1, 0);
  // Nothing of what was there before shows through, so nothing drawn was missed.
  EXPECT_TRUE(samePixels(magenta, green));

  struct Probe {
    int x, y;
    std::uint32_t rgb;
  };
  const Probe probes[] = {
      {12, 12, 0xff0000},  // the card
      {60, 12, 0x00ff00},  // the part of the rectangle beside the card
      {75, 12, 0xffffff},  // the page beside it
  };
  for (const auto& p : probes) EXPECT_EQ(pixel(magenta, p.x, p.y) & 0xffffff, p.rgb) << p.x;
  // The page and the small rectangle show through the veil.
  EXPECT_NEAR(static_cast<int>(pixel(magenta, 10, 70) & 0xff), 128, 1);
  EXPECT_LE(static_cast<int>(pixel(magenta, 1, 65) & 0xff), 2);
}

TEST_F(FrameCullingTest, WhatCoversNothingLeavesTheClearAndGroupsOffTheBufferAreSkippedWhole) {
  display.newRect(display.stage(), 0, 0, 20, 20)->setFill({255, 255, 255});
  auto far = display.newGroup(display.stage());
  far->setY(500);
  for (int i = 0; i < 50; ++i) display.newRect(*far, 0, i * 10, 40, 10)->setFill({1, 2, 3});
  Canvas canvas(80, 120);
  renderOver(canvas, 1, 0, 1);
  EXPECT_TRUE(renderer.lastFrame().cleared);
  EXPECT_EQ(renderer.lastFrame().drawn, 1);
  EXPECT_EQ(pixel(canvas, 60, 100) & 0xffffff, 0u);  // black where nothing is

  // Moved into view, a child of the far group is drawn: its bounds follow the move.
  far->child(0)->setY(-490);
  renderer.render(display.stage(), canvas, viewport);
  EXPECT_EQ(renderer.lastFrame().drawn, 2);
  EXPECT_EQ(pixel(canvas, 60, 30) & 0xffffff, 0x010203u);
}

TEST_F(FrameCullingTest, AClippedLayerHidesOnlyWhatItsClipLetsThrough) {
  display.newRect(display.stage(), 0, 0, 40, 60)->setFill({0, 0, 255});
  auto clipped = display.newGroup(display.stage());
  clipped->setClip(engine::boxOf(0, 0, 40, 30));
  display.newRect(*clipped, 0, 0, 40, 60)->setFill({255, 255, 255});
  Canvas magenta(80, 120), green(80, 120);
  renderOver(magenta, 1, 0, 1);
  renderOver(green, 0, 1, 0);
  EXPECT_TRUE(samePixels(magenta, green));
  EXPECT_EQ(pixel(magenta, 40, 30) & 0xffffff, 0xffffffu);
  EXPECT_EQ(pixel(magenta, 40, 90) & 0xffffff, 0x0000ffu);
}

// A text that stands still is painted from its raster from its second frame on, with the
// pixels its glyphs give when drawn one by one; one moved by a fraction of a pixel is drawn
// directly again, where it now stands.
TEST_F(FrameCullingTest, ATextPaintedFromItsRasterLooksAsItsGlyphsDrawnDirectly) {
  display.newRect(display.stage(), 0, 0, 40, 60)->setFill({250, 240, 200});
  engine::TextSpec words{"Hoe gaat het? 12/03", "FSMe-Bold", 7, {226, 1, 123, 0.8}};
  words.width = 36;
  auto text = display.newText(display.stage(), words, 2.3, 5.1);
  // And one in a clipped group, cut through its first line.
  auto clipped = display.newGroup(display.stage());
  clipped->setClip(engine::boxOf(0, 40, 40, 6));
  display.newText(*clipped, words, 2.3, 40.6);
  Canvas direct(80, 120), fromRaster(80, 120), moved(80, 120), movedDirect(80, 120);
  renderOver(direct, 1, 0, 1);
  for (int frame = 0; frame < 3; ++frame) renderOver(fromRaster, 1, 0, 1);
  EXPECT_GT(renderer.textRasters().bytes(), 0u);
  EXPECT_TRUE(samePixels(direct, fromRaster));
  // The clipped text shows in its band, and nothing of it below.
  int inBand = 0, below = 0;
  for (int x = 0; x < 80; ++x) {
    for (int y = 80; y < 92; ++y) inBand += (pixel(fromRaster, x, y) & 0xffffff) != 0xfaf0c8u;
    for (int y = 92; y < 120; ++y) below += (pixel(fromRaster, x, y) & 0xffffff) != 0xfaf0c8u;
  }
  EXPECT_GT(inBand, 20);
  EXPECT_EQ(below, 0);
  text->setX(2.55);
  renderOver(moved, 1, 0, 1);
  Renderer fresh;
  cairo_t* cr = cairo_create(movedDirect.surface());
  cairo_paint(cr);
  cairo_destroy(cr);
  fresh.render(display.stage(), movedDirect, viewport);
  EXPECT_TRUE(samePixels(moved, movedDirect));
  EXPECT_FALSE(samePixels(moved, direct));
}

// Opaque rectangles and still texts are written into the frame's pixels past cairo. On a
// canvas cairo has never drawn on, what it draws next must still blend with them, not take
// the canvas for empty.
TEST_F(FrameCullingTest, AFreshCanvasShowsWhatWasWrittenPastCairoUnderAVeil) {
  display.newRect(display.stage(), 0, 0, 40, 60)->setFill({250, 240, 200});
  display.newText(display.stage(), {"Hoe gaat het?", "FSMe-Bold", 7, {226, 1, 123, 1}}, 2, 5);
  display.newRect(display.stage(), 0, 0, 40, 30)->setFill({0, 0, 0, 0.5});
  Canvas seen(80, 120);
  for (int frame = 0; frame < 3; ++frame) renderOver(seen, 1, 0, 1);
  ASSERT_GT(renderer.textRasters().bytes(), 0u);
  ASSERT_FALSE(renderer.lastFrame().cleared);
  Canvas fresh(80, 120);
  renderer.render(display.stage(), fresh, viewport);
  EXPECT_TRUE(samePixels(seen, fresh));
  EXPECT_NEAR(static_cast<int>(pixel(fresh, 70, 50) & 0xff), 100, 1);  // 200 under the veil
}

// Rectangles of one colour are filled together only where that leaves the order of what
// overlaps them as it was: a bar filled early over a label would hide it.
TEST_F(FrameCullingTest, RectanglesOfOneColourFilledTogetherKeepTheOrderOfWhatTheyOverlap) {
  display.newRect(display.stage(), 0, 0, 40, 60)->setFill({255, 255, 255});
  const engine::Color orange{253, 186, 77};
  display.newRect(display.stage(), 2, 2, 6, 20)->setFill(orange);
  display.newRect(display.stage(), 10, 2, 6, 20)->setFill({0, 0, 255});  // beside the bars
  display.newRect(display.stage(), 18, 2, 6, 20)->setFill(orange);
  // Off the pixel grid, so it is drawn whole: the next bar lies over its middle.
  display.newRect(display.stage(), 24.25, 10, 10, 4)->setFill({0, 128, 0});
  display.newRect(display.stage(), 26, 2, 6, 20)->setFill(orange);
  Canvas canvas(80, 120);
  renderOver(canvas, 1, 0, 1);
  EXPECT_EQ(renderer.lastFrame().drawn, 6);
  struct Probe {
    int x, y;
    std::uint32_t rgb;
  };
  const Probe probes[] = {
      {8, 20, 0xfdba4d},   // the first bar
      {24, 20, 0x0000ff},  // the blue one between
      {40, 20, 0xfdba4d},  // the second bar, which joins the first one's fill
      {58, 24, 0xfdba4d},  // the third bar over the green strip: drawn after it
      {50, 24, 0x008000},  // the green strip beside the third bar
      {70, 50, 0xffffff},  // the page
  };
  for (const auto& p : probes)
    EXPECT_EQ(pixel(canvas, p.x, p.y) & 0xffffff, p.rgb) << p.x << "," << p.y;
}

// A picture drawn in pieces around what covers it, its opaque tiles copied and the rest
// blended, gives the very pixels of drawing it whole and the cover over it.
TEST_F(FrameCullingTest, APictureMostlyCoveredShowsWhatADrawOfEverythingShows) {
  // 64 x 64 pixels: opaque blue on the left, a soft edge of falling alpha, clear on the right.
  cairo_surface_t* art = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
  cairo_t* paint = cairo_create(art);
  cairo_pattern_t* edge = cairo_pattern_create_linear(24, 0, 48, 0);
  cairo_pattern_add_color_stop_rgba(edge, 0, 0.1, 0.3, 0.9, 1);
  cairo_pattern_add_color_stop_rgba(edge, 1, 0.9, 0.6, 0.1, 0);
  cairo_set_source(paint, edge);
  cairo_paint(paint);
  cairo_pattern_destroy(edge);
  cairo_destroy(paint);
  const auto file = dirs.file("images/art@2.png", engine::Dir::Resource);
  std::filesystem::create_directories(file.parent_path());
  ASSERT_EQ(cairo_surface_write_to_png(art, file.c_str()), CAIRO_STATUS_SUCCESS);
  display.setPixelsPerUnit(2);

  display.newRect(display.stage(), 0, 0, 40, 60)->setFill({250, 240, 200});
  ASSERT_TRUE(
      display.newImage(display.stage(), "images/art.png", engine::Dir::Resource, 4, 10, 32, 32));
  // Opaque, over all of the picture but a strip of its top and its left edge.
  display.newRect(display.stage(), 6, 14, 34, 40)->setFill({20, 120, 60});

  Canvas magenta(80, 120), green(80, 120);
  renderOver(magenta, 1, 0, 1);
  renderOver(green, 0, 1, 0);
  EXPECT_TRUE(samePixels(magenta, green));

  // The same, drawn whole, bottom to top.
  Canvas whole(80, 120);
  cairo_t* cr = cairo_create(whole.surface());
  cairo_set_source_rgb(cr, 250 / 255.0, 240 / 255.0, 200 / 255.0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, art, 8, 20);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 20 / 255.0, 120 / 255.0, 60 / 255.0);
  cairo_rectangle(cr, 12, 28, 68, 80);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(art);
  cairo_surface_flush(whole.surface());
  EXPECT_TRUE(samePixels(magenta, whole));
}

}  // namespace
