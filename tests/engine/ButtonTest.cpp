/*
 * Drives image buttons with simulated touches and records what happens in one shared log. A
 * rectangle over the whole stage lies beneath the buttons and logs each touch event that reaches
 * it, so the log shows both what a button did and what it let through. The path tests play a list
 * of touch steps, checking the look after each step and the log at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ImageButton.h"
#include "support/UiFixture.h"

namespace {

using engine::ImageButton;
using engine::TouchPhase;
using Log = std::vector<std::string>;

struct ButtonTest : enginetest::UiFixture {
  ButtonTest() {
    writePng("images/buttons/opslaan-1.png", 85, 34);
    writePng("images/buttons/opslaan-2.png", 85, 34);
    // Made before any button and so beneath them. It logs one "scene" per event, so a tap that
    // reaches it counts twice: once for the begin and once for the end.
    auto floor = display().newRect(stage(), 0, 0, 320, 570);
    floor->setTouchListener([this](const engine::TouchEvent&) {
      log.push_back("scene");
      return true;
    });
  }

  // The save button at (200, 100), 85 x 34.
  std::shared_ptr<ImageButton> button() {
    engine::ImageButtonSpec props;
    props.defaultImage = "images/buttons/opslaan-1.png";
    props.pressedImage = "images/buttons/opslaan-2.png";
    props.x = 200;
    props.y = 100;
    props.width = 85;
    props.height = 34;
    props.id = 3;
    props.onPress = [this](ImageButton& b, const engine::TouchEvent&) {
      log.push_back("press " + std::to_string(b.id()));
    };
    props.onRelease = [this](ImageButton& b, const engine::TouchEvent&) {
      log.push_back("release " + std::to_string(b.id()));
    };
    // The caller shares ownership with the stage, so a test can still inspect a button after its
    // removal.
    return engine->widgets().newImageButton(stage(), props);
  }
  // Which picture shows: the pressed one (a second child) visible.
  static bool showsPressed(const ImageButton& b) { return b.child(1)->isVisible(); }

  Log log;
};

struct Step {
  TouchPhase phase;
  double x, y;
  // Expected both of the visible picture and of isPressed().
  bool pressedLook;  // after the step
};

struct ButtonCase {
  const char* name;
  std::vector<Step> steps;
  Log expected;
};

class ButtonPathTest : public ButtonTest, public ::testing::WithParamInterface<ButtonCase> {};

// The touch belongs to the button from its begin. Moving off takes the pressed look away and
// moving back restores it; the release listener runs if the end falls on the button.
TEST_P(ButtonPathTest, ReleaseRunsOnlyWhenTheTouchEndsOnTheButton) {
  auto b = button();
  for (const Step& s : GetParam().steps) {
    host->touch(s.phase, s.x, s.y);
    EXPECT_EQ(showsPressed(*b), s.pressedLook) << "at " << s.x << "," << s.y;
    EXPECT_EQ(b->isPressed(), s.pressedLook);
  }
  EXPECT_EQ(log, GetParam().expected);
}

constexpr auto B = TouchPhase::Began;
constexpr auto M = TouchPhase::Moved;
constexpr auto E = TouchPhase::Ended;
constexpr auto C = TouchPhase::Cancelled;

// The button spans x 200 to 285 and y 100 to 134, so (280, 130) is still on it and (100, 300) is
// off it. The case names become part of the test names, which allows letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Paths, ButtonPathTest,
    ::testing::Values(
        ButtonCase{"Inside", {{B, 210, 110, true}, {E, 280, 130, false}}, {"press 3", "release 3"}},
        // The touch stays with the button wherever it goes: the scene hears none of it.
        ButtonCase{"OutAndEnd",
                   {{B, 210, 110, true}, {M, 100, 300, false}, {E, 100, 300, false}},
                   {"press 3"}},
        ButtonCase{
            "OutAndBack",
            {{B, 210, 110, true}, {M, 100, 300, false}, {M, 250, 120, true}, {E, 250, 120, false}},
            {"press 3", "release 3"}},
        ButtonCase{"Cancelled", {{B, 210, 110, true}, {C, 210, 110, false}}, {"press 3"}},
        // The end of a touch that began elsewhere is taken but does nothing.
        ButtonCase{"BeganElsewhere", {{B, 100, 300, false}, {E, 210, 110, false}}, {"scene"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ButtonTest, AHiddenButtonTakesNothingAndAMissingPressedPictureKeepsTheDefault) {
  auto hidden = button();
  // With alpha 0 the button is skipped, so both halves of the tap fall through to the rectangle.
  hidden->setAlpha(0);
  host->tap(210, 110);
  EXPECT_EQ(log, (Log{"scene", "scene"}));

  log.clear();
  engine::ImageButtonSpec props;
  props.defaultImage = "images/buttons/opslaan-1.png";
  props.pressedImage = "images/buttons/missing-2.png";
  props.width = 85;
  props.height = 34;
  props.onRelease = [this](ImageButton&, const engine::TouchEvent&) { log.push_back("release"); };
  auto plain = engine->widgets().newImageButton(stage(), props);
  // A picture that fails to load adds no child, so the default is the only one and must stay
  // visible while pressed.
  ASSERT_EQ(plain->size(), 1u);
  host->touch(B, 10, 10);
  EXPECT_TRUE(plain->child(0)->isVisible());
  host->touch(E, 10, 10);
  // The release listener works without a pressed picture, and the absence of "scene" shows that
  // the button took the touch.
  EXPECT_EQ(log, (Log{"release"}));
}

TEST_F(ButtonTest, AButtonRemovedByItsOwnPressIsAHarmlessHusk) {
  auto b = button();
  // This replaces the listener that logs "press 3", so no such entry appears below. The button is
  // removed while its own listener runs; b keeps the object alive.
  b->setOnPress([](ImageButton& self, const engine::TouchEvent&) { self.removeSelf(); });
  host->touch(B, 210, 110);
  host->touch(E, 210, 110);
  EXPECT_TRUE(b->isRemoved());
  EXPECT_EQ(log, (Log{"scene"}));  // the rest of its touch reaches what lies beneath
  host->tap(210, 110);
  EXPECT_EQ(log, (Log{"scene", "scene", "scene"}));
}

}  // namespace
