// Pictures decoded ahead, off the loop: the load finds them as it would have decoded them.
#include <gtest/gtest.h>

#include "support/DisplayFixture.h"

namespace {

using PicturePreloadTest = enginetest::DisplayFixture;
using engine::Dir;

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

}  // namespace
