// Writing on the writing page: the shift that brings the edited box up under the tabs, the
// boxes above it taken out of sight, the way back when the shield is touched, the placeholders,
// the byte limit, the signed-out answer and a fresh page on every build.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/data/Utf8.h"
#include "tests/app/WritingExerciseTest.h"

namespace mivaratest {
namespace {

using mivara::WritingExerciseScreen;

class WritingExerciseEditTest : public WritingExerciseTest {
 protected:
  // The y of the page's picture, its save button, checkbox and mark-done text.
  std::array<double, 4> pageObjectYs() {
    const auto& row = *exercise().markDoneRow();
    return {picture()->y(), row.button().y(), row.checkbox().y(), row.text().y()};
  }
  const engine::ObjectPtr& picture() {
    for (const auto& child : exercise().content().group()->children())
      if (child->name() != "achtergrond") return child;
    throw std::logic_error("the writing page has no picture");
  }
  std::array<double, 3> boxYs() { return {box(0).y(), box(1).y(), box(2).y()}; }
  // An animation takes its first step on the frame after it starts, so its end comes up to a
  // frame later than its length.
  void waitForAnimation(double ms) { wait(ms + kFrameMs); }

  static constexpr double kFrameMs = 1000.0 / 30;
  static constexpr double kTolerance = 1e-6;
  static constexpr std::array<double, 3> kBuiltBoxYs = {200, 320, 440};
};

TEST_P(WritingExerciseEditTest,
       TheEditedBoxComesUpTo90AndEverythingGoesBackWhenTheShieldIsTouched) {
  const double bottom = pictureBottom();
  const std::array<double, 4> built = {app().geometry().topY + 90, bottom, bottom + 4, bottom + 17};
  for (std::size_t edited = 0; edited < 3; ++edited) {
    SCOPED_TRACE("box " + std::to_string(edited + 1));
    openWritingPage();
    EXPECT_EQ(boxYs(), kBuiltBoxYs);
    EXPECT_EQ(pageObjectYs(), built);
    // Dragged up a little first (box 1 still in sight): editing puts the page back at y 0
    // before it shifts.
    person().drag(kOffBoxX, 400, kOffBoxX, 350);
    wait(500);
    ASSERT_LT(exercise().content().y(), 0);
    ASSERT_GT(box(0).y(), 74);

    tapBox(edited);
    const double shift = WritingExerciseScreen::kShift[edited];
    EXPECT_EQ(exercise().content().y(), 0);
    EXPECT_TRUE(exercise().editingFlag());
    EXPECT_EQ(box(edited).text(), "");
    wait(50);
    EXPECT_GT(box(edited).y(), 90);
    EXPECT_LT(box(edited).y(), WritingExerciseScreen::kBoxY[edited]);
    waitForAnimation(50);
    EXPECT_NEAR(box(edited).y(), 90, kTolerance);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(box(i).y(), kBuiltBoxYs[i] + shift, kTolerance) << "box " << i + 1;
      if (i != edited) {
        EXPECT_EQ(box(i).text(), WritingExerciseScreen::kPlaceholders[i]);
      }
    }
    for (std::size_t k = 0; k < 4; ++k)
      EXPECT_NEAR(pageObjectYs()[k], built[k] + shift, kTolerance) << "page object " << k;
    // The boxes above the edited one are out of sight and cannot be edited.
    EXPECT_EQ(box(0).isVisible(), edited != 1);
    EXPECT_EQ(box(0).isEditable(), edited == 0);
    EXPECT_EQ(box(0).alpha(), edited == 0 ? 1 : 0);
    EXPECT_EQ(box(1).isVisible(), edited != 2);
    EXPECT_EQ(box(1).alpha(), edited == 2 ? 0 : 1);
    EXPECT_TRUE(box(2).isVisible());

    // While the shield listens it takes every touch: the tab under it is not chosen.
    ASSERT_TRUE(person().tapName("introductie"));
    EXPECT_FALSE(exercise().editingFlag());
    EXPECT_EQ(screen().focusedField(), nullptr);
    waitForAnimation(200);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(box(i).y(), kBuiltBoxYs[i], kTolerance);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(pageObjectYs()[k], built[k], kTolerance);
    waitForAnimation(50);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_TRUE(box(i).isVisible());
      EXPECT_TRUE(box(i).isEditable());
      EXPECT_EQ(box(i).alpha(), 1);
      // The emptied box shows its placeholder again.
      EXPECT_EQ(box(i).text(), WritingExerciseScreen::kPlaceholders[i]);
    }
    EXPECT_EQ(exercise().pageToShow(), 3);
  }
}

TEST_P(WritingExerciseEditTest, EditingMovesOnToAnotherBoxWithThatBoxsShift) {
  openWritingPage();
  tapBox(0);
  wait(100);
  ASSERT_TRUE(person().type("Thee"));
  tapBox(2);  // at page y 330 now, under box 2
  waitForAnimation(100);
  EXPECT_NEAR(box(2).y(), 90, kTolerance);
  EXPECT_FALSE(box(1).isVisible());
  EXPECT_FALSE(box(0).isEditable());
  // The box left keeps its text; the placeholders come back only with the shield.
  EXPECT_EQ(box(0).text(), "Thee");
  EXPECT_EQ(box(2).text(), "");
  touchShield();
  EXPECT_EQ(box(0).text(), "Thee");
  EXPECT_EQ(box(2).text(), "... en drie");
}

// Typed or pasted text is cut to 250 bytes, at the last whole character within them.
TEST_P(WritingExerciseEditTest, TextIsCutTo250BytesAtAWholeCharacter) {
  struct Case {
    const char* what;
    std::string paste;
    std::string kept;
  };
  const std::string e = "\xC3\xA9";  // é, two bytes
  std::string e125;
  for (int i = 0; i < 125; ++i) e125 += e;
  const Case cases[] = {
      {"251 bytes", std::string(251, 'a'), std::string(250, 'a')},
      {"exactly 250 bytes", std::string(250, 'b'), std::string(250, 'b')},
      {"a two-byte character across the limit", "x" + e125, "x" + e125.substr(0, 248)},
      {"two-byte characters up to the limit", e125 + "y", e125},
  };
  openWritingPage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tapBox(1);
    wait(100);
    ASSERT_EQ(box(1).text(), "");
    ASSERT_TRUE(harness.engine().fields().paste(c.paste));
    EXPECT_EQ(box(1).text(), c.kept);
    EXPECT_LE(box(1).text().size(), 250u);
    // Typing on at the limit adds nothing.
    ASSERT_TRUE(person().type("z"));
    EXPECT_EQ(box(1).text(), engine::cutToBytes(c.kept + "z", 250));
    // Emptied for the next case.
    box(1).setText("");
    touchShield();
  }
}

// Signed out (a refused session check on resume while the screen was shown): the alert, and
// nothing moves; the shield still ends editing.
TEST_P(WritingExerciseEditTest, SignedOutEditingAnswersWithTheAlertAndMovesNothing) {
  openWritingPage();
  app().session().clearSessionState();
  const auto objects = pageObjectYs();
  tapBox(2);
  EXPECT_EQ(alertText(),
            "Inloggen / Voordat je de oefeningen kunt doen moet je eerst inloggen / OK");
  EXPECT_TRUE(exercise().editingFlag());
  wait(200);
  EXPECT_EQ(boxYs(), kBuiltBoxYs);
  EXPECT_EQ(pageObjectYs(), objects);
  EXPECT_EQ(box(2).text(), "... en drie");
  EXPECT_TRUE(box(0).isVisible() && box(1).isVisible());
  ASSERT_TRUE(person().pressAlertButton("OK"));
  EXPECT_TRUE(exercise().editingFlag());
  touchShield();
  EXPECT_FALSE(exercise().editingFlag());
  EXPECT_EQ(screen().focusedField(), nullptr);
  EXPECT_EQ(boxYs(), kBuiltBoxYs);
  EXPECT_TRUE(service().requests().to(GetParam().script).empty());
}

// Dragged up, the boxes stay on the page; under the tab strip they dim, under the header they
// are hidden and parked off screen.
TEST_P(WritingExerciseEditTest, TheBoxesFollowThePageAndHideUnderTheHeader) {
  struct Case {
    double drag;
    double box1Alpha;  // the band box 1 lands in
  };
  for (const Case c : {Case{60, 1}, Case{129, 0.5}, Case{180, 0}}) {
    SCOPED_TRACE("dragged up " + std::to_string(c.drag));
    openWritingPage();
    person().drag(kOffBoxX, 500, kOffBoxX, 500 - c.drag);
    wait(500);
    const double groupY = exercise().content().y();
    ASSERT_LT(groupY, 0);
    EXPECT_EQ(box(0).alpha(), c.box1Alpha);
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE("box " + std::to_string(i + 1));
      const double pageY = kBuiltBoxYs[i] + groupY;
      if (pageY < 65) {
        EXPECT_EQ(box(i).alpha(), 0);
        EXPECT_EQ(box(i).y(), -1000);
      } else {
        EXPECT_EQ(box(i).alpha(), pageY < 74 ? 0.5 : 1);
        EXPECT_EQ(box(i).y(), pageY);
      }
    }
  }
}

// The reading pages are their pictures; the writing page lasts only while it stays built.
TEST_P(WritingExerciseEditTest, EveryBuildOfTheWritingPageStartsAfresh) {
  EXPECT_TRUE(exercise().fields().empty());
  openWritingPage();
  write(0, "Mijn kat op schoot");
  tick();
  ASSERT_TRUE(exercise().markDoneRow()->isTicked());

  chooseTab("infoentips");
  EXPECT_TRUE(exercise().fields().empty());
  EXPECT_EQ(exercise().markDoneRow(), nullptr);
  chooseTab("oefenen");
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(box(i).text(), WritingExerciseScreen::kPlaceholders[i]);
  EXPECT_FALSE(exercise().markDoneRow()->isTicked());
  EXPECT_EQ(app().activeTextBoxes().size(), 3u);

  // Leaving the screen takes its boxes with it.
  app().navigation().menuLoadScene("handigelinks");
  wait(350 + 500);
  EXPECT_TRUE(screen().fields().empty());
  EXPECT_TRUE(app().activeTextBoxes().empty());
}

// A glance at another app never throws typed text away: with text of the user's own in a box
// the screen stays at the resume; with only the prompts, the board opens as at any resume.
TEST_P(WritingExerciseEditTest, AResumeKeepsTheScreenOnlyWhileABoxHoldsTypedText) {
  struct Case {
    const char* what;
    std::string typed;
    const char* expected;
  };
  const Case cases[] = {
      {"typed text", "Een kop thee in de zon", nullptr},
      {"only the prompts", "", "prikbord"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (screen().scene() != GetParam().id) {
      app().navigation().menuLoadScene(GetParam().id);
      wait(350 + 500 + 600);
    }
    openWritingPage();
    if (!c.typed.empty()) write(1, c.typed);
    harness.engine().raise(engine::AppEvent::Suspend);
    harness.engine().raise(engine::AppEvent::Resume);
    ASSERT_TRUE(person().waitForNetwork());
    wait(350 + 500 + 100);
    EXPECT_EQ(screen().scene(), c.expected ? c.expected : GetParam().id) << screen().describe();
    if (!c.expected) {
      EXPECT_EQ(box(1).text(), c.typed);
    }
  }
}

// Editing that begins while the page still glides or springs back: the motion stops first, so
// the edit shift brings the box where it belongs, not under the title or the keyboard.
TEST_P(WritingExerciseEditTest, EditingBegunDuringAGlideOrASpringBackEndsAtTheShiftsPlace) {
  struct Case {
    const char* what;
    double y1, y2, ms;  // the drag before the tap
  };
  const Case cases[] = {
      {"during a glide", 500, 380, 60},
      {"during a spring-back", 200, 500, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openWritingPage();
    person().drag(kOffBoxX, c.y1, kOffBoxX, c.y2, c.ms);
    wait(30);
    ASSERT_TRUE(exercise().scroller().isGliding() || exercise().scroller().isSpringingBack());
    tapBox(0);
    wait(1000);
    const mivara::PageField& f = exercise().fields().at(0);
    EXPECT_EQ(box(0).y(), f.yOrigineel + f.props.shift);
    EXPECT_EQ(screen().focusedField(), &box(0));
    touchShield();
    wait(500);
  }
}

// A touch that ends typing belongs to the shield it began on: the box that the edit's end
// brings back under the finger does not take the keyboard when the finger lifts.
TEST_P(WritingExerciseEditTest, TheTouchThatEndsTypingFocusesNoBoxThatComesUnderTheFinger) {
  openWritingPage();
  const engine::Point onBox3{box(2).x() + 20, box(2).y() + 20};
  tapBox(0);
  wait(300);
  ASSERT_EQ(screen().focusedField(), &box(0));
  harness.host().touch(engine::TouchPhase::Began, onBox3.x, onBox3.y);
  wait(300);  // held: the boxes are back, box 3 under the finger
  ASSERT_TRUE(box(2).bounds().contains(onBox3));
  harness.host().touch(engine::TouchPhase::Ended, onBox3.x, onBox3.y);
  wait(100);
  EXPECT_EQ(screen().focusedField(), nullptr);
  // A tap that begins on the box still gives it the keyboard.
  tapBox(2);
  EXPECT_EQ(screen().focusedField(), &box(2));
}

INSTANTIATE_TEST_SUITE_P(BothExercises, WritingExerciseEditTest,
                         testing::Values(kCountYourBlessings, kDriePositieveDingen), memberName);

}  // namespace
}  // namespace mivaratest
