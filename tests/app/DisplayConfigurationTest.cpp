#include <gtest/gtest.h>

#include "engine/render/Viewport.h"
#include "launch/DisplayConfiguration.h"

namespace {

using mivara::DisplayConfiguration;

TEST(DisplayConfigurationTest, ContentAreaAndFrameRateFollowModelAndPixelSize) {
  struct Case {
    const char* model;
    int w, h;
    double contentHeight;
    int fps;
  };
  const Case cases[] = {
      {"iPhone", 640, 961, 568, 60},    // more than 960 pixels high
      {"iPhone", 640, 960, 480, 60},    // exactly 960: the short one
      {"iPad", 768, 1024, 568, 60},     //
      {"Nexus", 1000, 1720, 570, 30},   // ratio exactly 1.72
      {"Nexus", 1000, 1719, 512, 30},   // just below
      {"Desktop", 640, 1140, 570, 30},  // the desktop profile
      {"Galaxy Tab", 800, 1280, 512, 30},
      {"ip-camera", 640, 1136, 570, 30},  // "iP" is case-sensitive
  };
  for (const auto& c : cases) {
    auto cfg = DisplayConfiguration::forDevice({c.model, c.w, c.h});
    EXPECT_EQ(cfg.contentWidth, 320) << c.model;
    EXPECT_EQ(cfg.contentHeight, c.contentHeight) << c.model << " " << c.w << "x" << c.h;
    EXPECT_EQ(cfg.framesPerSecond, c.fps) << c.model;
    EXPECT_FALSE(cfg.antialias);
  }
}

TEST(DisplayConfigurationTest, LetterboxCentresTheContentAndOpensEqualBarsOnTwoSides) {
  // 768 x 1024 shows 320 x 568 at 1.8 pixels per unit: bars left and right.
  auto v = engine::Viewport::letterbox(768, 1024, 320, 568);
  EXPECT_NEAR(v.scale, 1024.0 / 568, 1e-12);
  EXPECT_EQ(v.topY(), 0);
  EXPECT_LT(v.leftX(), 0);
  EXPECT_NEAR(v.rightX() - 320, -v.leftX(), 1e-9);
  EXPECT_NEAR(v.bottomY(), 568, 1e-9);

  // A tall screen: bars at the top and the bottom.
  auto tall = engine::Viewport::letterbox(640, 1300, 320, 570);
  EXPECT_EQ(tall.scale, 2);
  EXPECT_EQ(tall.leftX(), 0);
  EXPECT_EQ(tall.topY(), -40);
  EXPECT_EQ(tall.bottomY(), 610);
}

}  // namespace
