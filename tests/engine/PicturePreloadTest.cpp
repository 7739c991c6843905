// Pictures decoded ahead, off the loop: the load finds them as it would have decoded them.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/render/PicturePreloader.h"
#include "support/DisplayFixture.h"
#include "support/UiFixture.h"

namespace {

using PicturePreloadTest = enginetest::DisplayFixture;
using engine::Dir;

// Waits for the thread to take up everything queued (a take then waits for its decode); false
// when no thread takes it up at all.
bool takenUp(const engine::PicturePreloader& preloader) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (preloader.queued() > 0)
    if (std::chrono::steady_clock::now() > giveUp) return false;
  return true;
}

TEST_F(PicturePreloadTest, APreloadedPictureLoadsAsTheFileChosenWouldDecode) {
  writePng(Dir::Resource, "images/a.png", 10, 10);
  writePng(Dir::Resource, "images/a@2.png", 20, 20);
  writePng(Dir::Resource, "images/b.png", 7, 7);
  auto& images = display.images();
  images.preload({"images/a.png", "images/b.png", "images/missing.png"}, Dir::Resource, true);

  const auto a = images.load("images/a.png", Dir::Resource, true);
  ASSERT_TRUE(a.picture);
  EXPECT_EQ(a.file, "images/a@2.png");
  EXPECT_EQ(a.picture->pixelWidth(), 20);
  const auto b = images.load("images/b.png", Dir::Resource, true);
  ASSERT_TRUE(b.picture);
  EXPECT_EQ(b.picture->pixelWidth(), 7);
  EXPECT_FALSE(images.load("images/missing.png", Dir::Resource, true).picture);
}

TEST_F(PicturePreloadTest, AFileRewrittenAfterItsPreloadIsReadAfresh) {
  writePng(Dir::Documents, "c.png", 10, 10);
  display.images().preload({"c.png"}, Dir::Documents, false);
  writePng(Dir::Documents, "c.png", 30, 30);
  const auto c = display.images().load("c.png", Dir::Documents, false);
  ASSERT_TRUE(c.picture);
  EXPECT_EQ(c.picture->pixelWidth(), 30);
}

// Held, the preloader runs no thread: a picture asked for is still queued, and its load decodes
// it itself.
TEST_F(PicturePreloadTest, AHeldPreloaderLeavesItsQueueUntilReleased) {
  writePng(Dir::Resource, "images/d.png", 12, 12);
  engine::PicturePreloader preloader;
  preloader.hold();
  const auto file = dirs.file("images/d.png", Dir::Resource);
  preloader.preload({{file}});
  EXPECT_FALSE(preloader.take(file));
  preloader.release();
  EXPECT_FALSE(preloader.isHeld());
}

// Pictures near the view are asked for on every pass while the page moves: each waits once.
TEST_F(PicturePreloadTest, AFileAskedForAgainWaitsOnce) {
  engine::PicturePreloader preloader;
  preloader.hold();
  const auto d = dirs.file("images/d.png", Dir::Resource);
  const auto e = dirs.file("images/e.png", Dir::Resource);
  for (int pass = 0; pass < 3; ++pass) preloader.preload({{d}, {e}, {d}});
  EXPECT_EQ(preloader.queued(), 2u);
}

// The thread ends when its queue runs dry; what is asked for later is decoded ahead all the
// same, at the size it will be shown with.
TEST_F(PicturePreloadTest, LaterPreloadsAreDecodedAheadAtTheirShownSize) {
  writePng(Dir::Resource, "images/f.png", 40, 40);
  writePng(Dir::Resource, "images/g.png", 40, 40);
  engine::PicturePreloader preloader;
  const auto f = dirs.file("images/f.png", Dir::Resource);
  const auto g = dirs.file("images/g.png", Dir::Resource);
  preloader.preload({{f}});
  ASSERT_TRUE(takenUp(preloader));
  ASSERT_TRUE(preloader.take(f));
  preloader.preload({{g, {10, 10}}});
  ASSERT_TRUE(takenUp(preloader));
  const auto ahead = preloader.take(g);
  ASSERT_TRUE(ahead && ahead->picture);
  EXPECT_EQ(ahead->picture->pixelWidth(), 10);
}

// An engine starts its preloads once its first frame is drawn, so they leave the start alone.
using EnginePreloadTest = enginetest::UiFixture;

TEST_F(EnginePreloadTest, PreloadsWaitForTheFirstFrame) {
  writePng("images/e.png", 8, 8);
  display().images().preload({"images/e.png"}, Dir::Resource, true);
  EXPECT_TRUE(display().images().preloadsHeld());
  frame();
  EXPECT_FALSE(display().images().preloadsHeld());
  const auto e = display().images().load("images/e.png", Dir::Resource, true);
  ASSERT_TRUE(e.picture);
  EXPECT_EQ(e.file, "images/e@2.png");
}

}  // namespace
