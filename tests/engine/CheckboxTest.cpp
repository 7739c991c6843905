/*
 * Taps and drags a checkbox cut from a two-frame sheet, and checks its state, the frame it shows
 * and the changes it reports. Each test runs for both orders of the sheet, with the on picture
 * first or second. The listener stores each reported state in a list, which separates changes by
 * touch from changes by code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Checkbox.h"
#include "support/UiFixture.h"

namespace {

using engine::Checkbox;
using engine::TouchPhase;

// Frames are numbered from 1, and the two rows swap which one means on.
struct SheetCase {
  const char* name;
  int onFrame;  // as the sheet has it
  int offFrame;
};

class CheckboxTest : public enginetest::UiFixture, public ::testing::WithParamInterface<SheetCase> {
 protected:
  // A 96x23 sheet of two 48x23 frames, drawn 24x23 at (20, 370).
  std::shared_ptr<Checkbox> box(int onFrame) {
    // The picture must be on disk before newCheckbox() loads it.
    writePng("images/checkbox_sheet.png", 96, 23);
    engine::CheckboxSpec props;
    props.sheet = "images/checkbox_sheet.png";
    props.frameWidth = 48;
    props.frameHeight = 23;
    props.x = 20;
    props.y = 370;
    props.width = 24;
    props.height = 23;
    props.onFrame = onFrame;
    props.onChange = [this](Checkbox& c) { changes.push_back(c.isOn()); };
    return engine->widgets().newCheckbox(stage(), props);
  }
  // The cast is unchecked: it relies on the checkbox having its sheet image as first child.
  int shownFrame(const Checkbox& c) {
    return static_cast<const engine::SheetImageObject&>(*c.child(0)).frame();
  }
  std::vector<bool> changes;
};

TEST_P(CheckboxTest, TheConfiguredFrameMeansOnAndOnlyTheUserFiresTheListener) {
  const SheetCase& c = GetParam();
  auto b = box(c.onFrame);
  ASSERT_EQ(b->size(), 1u);
  EXPECT_FALSE(b->isOn());
  EXPECT_EQ(shownFrame(*b), c.offFrame);
  EXPECT_EQ(b->child(0)->width(), 24);  // drawn size, not frame size

  host->tap(30, 380);
  EXPECT_TRUE(b->isOn());
  EXPECT_EQ(shownFrame(*b), c.onFrame);
  host->tap(30, 380);
  EXPECT_FALSE(b->isOn());

  b->setOn(true);
  EXPECT_EQ(shownFrame(*b), c.onFrame);
  b->setOn(false);
  EXPECT_EQ(shownFrame(*b), c.offFrame);
  // Two taps gave two entries; the two setOn() calls changed the picture but added none.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// These rows also run the parameterized tests further down, as the suite is put together when the
// tests start.
INSTANTIATE_TEST_SUITE_P(Sheets, CheckboxTest,
                         ::testing::Values(SheetCase{"SecondFrameOn", 2, 1},
                                           SheetCase{"FirstFrameOn", 1, 2}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(CheckboxTest, ItTogglesOnlyWhenTheTouchEndsOnIt) {
  auto b = box(GetParam().onFrame);
  // The box covers x 20 to 44 and y 370 to 393, so (30, 380) is on it and x = 200 is off it. Three
  // incomplete touches follow one another, and none may toggle it.
  host->drag(30, 380, 200, 380, 100);  // off it before the end
  host->touch(TouchPhase::Began, 200, 300);
  host->touch(TouchPhase::Ended, 30, 380);  // began elsewhere
  host->touch(TouchPhase::Began, 30, 380);
  host->touch(TouchPhase::Cancelled, 30, 380);
  EXPECT_FALSE(b->isOn());
  EXPECT_TRUE(changes.empty());
}

TEST_P(CheckboxTest, ALockedSwitchKeepsItsStateAgainstTouches) {
  auto b = box(GetParam().onFrame);
  b->setLocked(true);
  host->tap(30, 380);
  EXPECT_FALSE(b->isOn());
  // From code it still shows a state.
  b->setOn(true);
  EXPECT_EQ(shownFrame(*b), GetParam().onFrame);
  b->setLocked(false);
  // The state set by code while locked is the starting point, so this tap turns it off and reports
  // a single false.
  host->tap(30, 380);
  EXPECT_FALSE(b->isOn());
  EXPECT_EQ(changes, (std::vector<bool>{false}));
}

}  // namespace
