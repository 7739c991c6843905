// The small helpers every screen uses: split, round, doesFileExist, hideKeyboard.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/frame/Helpers.h"
#include "support/AppHarness.h"

namespace mivaratest {
namespace {

using Pieces = std::vector<std::string>;

// At most one empty piece goes at each end. "--a" cuts into "", "" and "a" and loses the first,
// leaving {"", "a"}; "-" cuts into two empty pieces and loses both.
TEST(HelpersTest, SplitKeepsInnerEmptyPiecesAndDropsAnEmptyFirstAndLast) {
  struct Case {
    const char* text;
    const char* separator;
    Pieces pieces;
  };
  const Case cases[] = {
      {"2024-03-05", "-", {"2024", "03", "05"}},
      {"2024-03-05 12:07:09", " ", {"2024-03-05", "12:07:09"}},
      {"12:07:09", ":", {"12", "07", "09"}},
      {"a--b", "-", {"a", "", "b"}},  // adjacent separators: an empty piece between
      {"-a-b", "-", {"a", "b"}},      // no empty first piece
      {"a-b-", "-", {"a", "b"}},      // no empty last piece
      {"--a", "-", {"", "a"}},        // only the first empty piece goes
      {"zonder", "-", {"zonder"}},    // no separator: one piece
      {"", "-", {}},                  // the empty text: none
      {"-", "-", {}},
      {"héé-wereld", "-", {"héé", "wereld"}},
  };
  for (const auto& c : cases) {
    // The quotes keep the empty text visible in a failure message.
    EXPECT_EQ(mivara::split(c.text, c.separator), c.pieces) << '"' << c.text << '"';
  }
}

// Halves go up, not away from zero as with std::round: -2.5 gives -2 where std::round gives -3.
// For 1.25 to one decimal, 12.5 goes up to 13, hence 1.3.
TEST(HelpersTest, RoundGoesHalfUpTowardsPlusInfinity) {
  struct Case {
    double value;
    int decimals;
    double rounded;
  };
  const Case cases[] = {
      {2.5, 0, 3}, {-2.5, 0, -2}, {2.4999, 0, 2},     {-2.6, 0, -3}, {1.25, 1, 1.3},
      {0, 0, 0},   {7, 0, 7},     {3.14159, 2, 3.14}, {-0.5, 0, 0},
  };
  for (const auto& c : cases) {
    // Tolerates the last few bits, as values such as 1.3 have no exact binary form, and takes -0.0
    // and 0 as equal.
    EXPECT_DOUBLE_EQ(mivara::round(c.value, c.decimals), c.rounded)
        << c.value << " to " << c.decimals;
  }
  EXPECT_DOUBLE_EQ(mivara::round(2.5), 3);  // no decimals given: whole numbers
}

// These helpers take the engine as an argument, so the app is launched before each test.
class HelpersOnAppTest : public ::testing::Test {
 protected:
  void SetUp() override { harness.launch(); }
  AppHarness harness;
};

TEST_F(HelpersOnAppTest, DoesFileExistLooksOnlyInTheDirectoryGiven) {
  // The unnamed stream is destroyed at the end of the statement, which writes and closes the file
  // before it is looked for.
  std::ofstream(harness.temporaryDir() / "foto.jpg") << "x";
  const auto& engine = harness.engine();
  EXPECT_TRUE(mivara::doesFileExist(engine, "foto.jpg", engine::Dir::Temporary));
  EXPECT_FALSE(mivara::doesFileExist(engine, "foto.jpg", engine::Dir::Documents));
  EXPECT_FALSE(mivara::doesFileExist(engine, "ander.jpg", engine::Dir::Temporary));
}

TEST_F(HelpersOnAppTest, HideKeyboardTakesTheFocusFromTheField) {
  auto& fields = harness.engine().fields();
  auto field = fields.newField(20, 100, 200, 30);
  // Without focus to begin with, the null check below would pass even if hideKeyboard did nothing.
  ASSERT_TRUE(fields.setFocus(field.get()));
  mivara::hideKeyboard(harness.engine());
  EXPECT_EQ(fields.focused(), nullptr);
  field->remove();
}

}  // namespace
}  // namespace mivaratest
