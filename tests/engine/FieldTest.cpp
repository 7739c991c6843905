#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Utf8.h"
#include "engine/ui/NativeFields.h"
#include "support/UiFixture.h"

namespace {

using engine::FieldEvent;
using engine::FieldPhase;
using engine::FieldPtr;
using engine::TapEvent;
using engine::TouchEvent;
using Log = std::vector<std::string>;

std::string phaseName(FieldPhase p) {
  switch (p) {
    case FieldPhase::Began:
      return "began";
    case FieldPhase::Editing:
      return "editing";
    case FieldPhase::Ended:
      return "ended";
    case FieldPhase::Submitted:
      return "submitted";
  }
  return "";
}

struct FieldTest : enginetest::UiFixture {
  Log log;

  // Logs "name phase text" for every event of the field.
  FieldPtr field(const std::string& name, double x, double y, double w = 100, double h = 20,
                 bool box = false) {
    FieldPtr f = box ? fields().newBox(x, y, w, h) : fields().newField(x, y, w, h);
    f->setListener([this, name](const FieldEvent& e) {
      log.push_back(name + " " + phaseName(e.phase) + (e.text.empty() ? "" : " " + e.text));
    });
    return f;
  }
  // A rectangle far beyond the visible area that logs what reaches the scene graph.
  void floor() {
    auto r = display().newRect(stage(), -2000, -2000, 4000, 4000);
    r->setTouchListener([this](const TouchEvent&) {
      log.push_back("scene touch");
      return true;
    });
    r->setTapListener([this](const TapEvent&) {
      log.push_back("scene tap");
      return true;
    });
  }
};

TEST_F(FieldTest, FocusMovingToAnotherFieldEndsTheFirstBeforeTheSecondBegins) {
  auto a = field("a", 10, 10);
  auto b = field("b", 10, 50);
  host->tap(20, 20);
  host->tap(20, 60);
  host->tap(20, 65);  // the field that has the keyboard already: nothing new
  EXPECT_EQ(log, (Log{"a began", "a ended", "b began"}));
  EXPECT_TRUE(b->hasFocus());
  EXPECT_FALSE(a->hasFocus());

  log.clear();
  fields().hideKeyboard();
  fields().setFocus(nullptr);  // nobody has it any more
  EXPECT_EQ(log, (Log{"b ended"}));
  EXPECT_EQ(fields().focused(), nullptr);
}

TEST_F(FieldTest, TextSetFromCodeRaisesNothingButTypingAndPastingDo) {
  auto a = field("a", 10, 10);
  a->setText("van code");
  ASSERT_TRUE(fields().setFocus(a.get()));
  a->setText("");
  EXPECT_TRUE(fields().type("hé"));
  EXPECT_TRUE(fields().paste("x\ny"));  // one line: the break becomes a blank
  EXPECT_TRUE(fields().backspace());    // the whole last character
  EXPECT_TRUE(fields().pressReturn());
  EXPECT_EQ(log, (Log{"a began van code", "a editing h", "a editing hé", "a editing héx y",
                      "a editing héx ", "a submitted héx "}));
}

TEST_F(FieldTest, ABoxKeepsLineBreaksAndReturnStartsANewLine) {
  auto box = field("box", 10, 10, 200, 60, true);
  fields().setFocus(box.get());
  fields().type("één");
  fields().backspace();
  fields().backspace();  // "é" is two bytes, removed as one character
  fields().pressReturn();
  fields().paste("a\r\nb");
  EXPECT_EQ(box->text(), "é\na\nb");
  EXPECT_EQ(log.back(), "box editing é\na\nb");
  EXPECT_EQ(std::count(log.begin(), log.end(), "box submitted"), 0);
}

TEST_F(FieldTest, EachTypedCharacterBuildsOnWhatTheListenerLeft) {
  // The app keeps a byte limit by writing a cut text back from its editing handler.
  auto a = fields().newField(10, 10, 100, 20);
  a->setListener([&](const FieldEvent& e) {
    if (e.phase == FieldPhase::Editing) e.field->setText(engine::cutToBytes(e.text, 4));
  });
  fields().setFocus(a.get());
  fields().type("abcdé");
  EXPECT_EQ(a->text(), "abcd");
}

TEST_F(FieldTest, WithoutAnEditableFocusKeysGoNowhere) {
  auto a = field("a", 10, 10);
  EXPECT_FALSE(fields().type("x"));
  EXPECT_FALSE(fields().pressReturn());
  a->setEditable(false);
  EXPECT_FALSE(fields().setFocus(a.get()));
  EXPECT_FALSE(fields().backspace());
  EXPECT_EQ(a->text(), "");
  EXPECT_TRUE(log.empty());
}

struct TapCase {
  const char* name;
  double alpha;
  bool visible;
  bool editable;
  double x;  // where the field lies; the tap goes to its middle
  Log expected;
};

class FieldTapTest : public FieldTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(FieldTapTest, OnlyAShownFieldTakesATapAndOnlyAnEditableOneGetsTheKeyboard) {
  const TapCase& c = GetParam();
  floor();
  auto f = field("f", c.x, 100);
  f->setAlpha(c.alpha);
  f->setVisible(c.visible);
  f->setEditable(c.editable);
  host->tap(c.x + 50, 110);
  EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldTapTest,
    ::testing::Values(
        TapCase{"Shown", 1, true, true, 10, {"f began"}},
        TapCase{"Faint", 0.01, true, true, 10, {"f began"}},
        TapCase{"ReadOnly", 1, true, false, 10, {}},
        TapCase{"Transparent", 0, true, true, 10, {"scene touch", "scene touch", "scene tap"}},
        TapCase{"Invisible", 1, false, true, 10, {"scene touch", "scene touch", "scene tap"}},
        // Parked left of the visible area: a point there belongs to nothing on screen.
        TapCase{"Parked", 1, true, true, -1000, {"scene touch", "scene touch", "scene tap"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(FieldTest, ATouchThatBeginsOnAFieldStaysWithTheFieldsAndADragIsNoTap) {
  floor();
  auto a = field("a", 10, 100);
  host->drag(20, 110, 20, 300, 200);  // from the field onto the scene: the fields keep it
  host->drag(20, 300, 20, 110, 200);  // from the scene onto the field: the scene keeps it
  EXPECT_EQ(std::count(log.begin(), log.end(), "a began"), 0);
  EXPECT_EQ(log.front(), "scene touch");
  EXPECT_EQ(std::count(log.begin(), log.end(), "scene tap"), 0);
  // A tap beside every field leaves the keyboard where it is.
  fields().setFocus(a.get());
  host->tap(200, 400);
  EXPECT_TRUE(a->hasFocus());
}

TEST_F(FieldTest, ARemovedFieldIsAHarmlessHuskAndLosesTheKeyboardSilently) {
  auto a = field("a", 10, 10);
  auto b = field("b", 10, 50);
  fields().setFocus(a.get());
  log.clear();
  auto anim = engine->loop().animations().to(a, {.x = 200}, 100);
  a->remove();
  a->remove();
  a->setText("nope");
  a->setY(300);
  EXPECT_EQ(fields().focused(), nullptr);
  EXPECT_FALSE(fields().setFocus(a.get()));
  ASSERT_EQ(fields().fields().size(), 1u);
  EXPECT_EQ(fields().fields()[0], b);
  host->advance(200);
  EXPECT_FALSE(anim.pending());
  EXPECT_EQ(a->text(), "");
  EXPECT_EQ(a->x(), 10);
  EXPECT_TRUE(log.empty());
}

TEST_F(FieldTest, AnimationsMoveAndFadeAField) {
  auto a = field("a", 10, 10);
  bool done = false;
  engine->loop().animations().to(a, {.x = 30, .y = -1000, .alpha = 0}, 100,
                                 {.onComplete = [&] { done = true; }});
  host->advance(200);
  EXPECT_TRUE(done);
  EXPECT_EQ(a->x(), 30);
  EXPECT_EQ(a->y(), -1000);
  EXPECT_EQ(a->alpha(), 0);
  EXPECT_TRUE(log.empty());
}

TEST_F(FieldTest, FieldsAreDrawnAboveTheSceneGraphAndMarkTheFrameChanged) {
  auto cover = display().newRect(stage(), 0, 0, 320, 570);
  cover->setFill({255, 0, 0, 1});
  auto a = fields().newField(100, 100, 100, 30);
  auto pixels = frame();
  EXPECT_EQ(pixelAt(pixels, 150, 103), 0xffffffffu);  // its white background
  EXPECT_EQ(pixelAt(pixels, 150, 90), 0xffff0000u);   // the scene beside it
  EXPECT_FALSE(display().dirty());
  a->setAlpha(0.5);
  EXPECT_TRUE(display().dirty());
  frame();
  a->setText("x");
  EXPECT_TRUE(display().dirty());
}

TEST_F(FieldTest, ASecureFieldIsDrawnMaskedWhatEverItHolds) {
  auto a = fields().newField(10, 10, 200, 30);
  auto drawnWith = [&](const std::string& text, bool secure) {
    a->setText(text);
    a->setSecure(secure);
    return frame();
  };
  EXPECT_EQ(drawnWith("abc", true), drawnWith("xyz", true));
  EXPECT_NE(drawnWith("abc", false), drawnWith("xyz", false));
  EXPECT_NE(drawnWith("ab", true), drawnWith("abc", true));
  EXPECT_EQ(drawnWith("é", true), drawnWith("a", true));  // a bullet per character, not byte
}

TEST_F(FieldTest, APlaceholderShowsOnlyWhileTheTextIsEmpty) {
  auto a = fields().newField(10, 10, 200, 30);
  const auto empty = frame();
  a->setPlaceholder("Jouw reactie ...");
  const auto withPlaceholder = frame();
  EXPECT_NE(empty, withPlaceholder);
  a->setText("Jouw reactie ...");  // the same words as real text are drawn darker
  EXPECT_NE(frame(), withPlaceholder);
  EXPECT_EQ(a->placeholder(), "Jouw reactie ...");
}

}  // namespace
