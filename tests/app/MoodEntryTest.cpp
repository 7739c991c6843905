// Reading the entries of the mood history: what a bar stands for and what its label and popup
// show, for well-formed and malformed values alike.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/JsonValue.h"
#include "exercises/mood/MoodEntry.h"

namespace mivaratest {
namespace {

using mivara::MoodEntry;

// Throws on text that is no JSON, so a slip in a test's own input is not mistaken for an entry
// with empty fields.
MoodEntry entryOf(const std::string& json) {
  const auto item = engine::JsonValue::parse(json);
  if (!item) throw std::invalid_argument(json);
  return MoodEntry::read(*item);
}

TEST(MoodEntry, TheBarHoldsTheScoreWithin0To10AndThePopupShowsItAsItCame) {
  struct Case {
    const char* item;
    const char* shown;
    double bar;
  };
  // A number keeps its fraction and is held to 0 to 10: 7.5 stays, 14 gives 10, -2 gives 0. A text
  // counts only as a whole number, so "14" gives 10 but "7.5" gives 0. Null, a list or no score at
  // all gives an empty text and 0.
  const Case cases[] = {
      {R"({"score": 7})", "7", 7},       {R"({"score": "7"})", "7", 7},
      {R"({"score": 1})", "1", 1},       {R"({"score": 10})", "10", 10},
      {R"({"score": 0})", "0", 0},       {R"({"score": 14})", "14", 10},
      {R"({"score": "14"})", "14", 10},  {R"({"score": -2})", "-2", 0},
      {R"({"score": 7.5})", "7.5", 7.5}, {R"({"score": "zeven"})", "zeven", 0},
      {R"({"score": "7.5"})", "7.5", 0}, {R"({"score": null})", "", 0},
      {R"({"score": [7]})", "", 0},      {R"({})", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const MoodEntry entry = entryOf(c.item);
    EXPECT_EQ(entry.score, c.shown);
    EXPECT_EQ(entry.barScore(), c.bar);
  }
}

TEST(MoodEntry, TheDateGivesDaySlashMonthAndDayMonthYearOrStaysAsItCame) {
  struct Case {
    const char* date;
    const char* label;
    const char* datum;
  };
  // Only three filled parts between hyphens are turned round. Two parts, four parts, an empty year
  // or no hyphens leave both results equal to the input.
  const Case cases[] = {
      {"2024-03-05", "05/03", "05-03-2024"},
      {"2023-12-31", "31/12", "31-12-2023"},
      {"20240305", "20240305", "20240305"},
      {"2024-03", "2024-03", "2024-03"},
      {"2024-03-05-01", "2024-03-05-01", "2024-03-05-01"},
      {"-03-05", "-03-05", "-03-05"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    // The date is pasted in unescaped, so a case must not contain quotes or backslashes.
    const MoodEntry entry = entryOf(std::string(R"({"score": 5, "added_at": ")") + c.date + "\"}");
    EXPECT_EQ(entry.label(), c.label);
    EXPECT_EQ(entry.datum(), c.datum);
  }
}

TEST(MoodEntry, TheDescriptionIsTextCutAtAWholeCharacterWellBeyondWhatThePopupShows) {
  EXPECT_EQ(entryOf(R"({"description": "Rustig"})").description, "Rustig");
  EXPECT_EQ(entryOf(R"({"description": 16})").description, "16");
  EXPECT_EQ(entryOf(R"({})").description, "");
  // One byte is left under the limit, and the next character needs two. A cut at exactly
  // kDescriptionBytes would keep half of it and leave broken UTF-8, so the whole character has to
  // go and only the a's remain.
  std::string long_(MoodEntry::kDescriptionBytes - 1, 'a');
  long_ += "\xC3\xA9\xC3\xA9";  // two characters of two bytes
  const MoodEntry entry = entryOf(R"({"description": ")" + long_ + "\"}");
  EXPECT_EQ(entry.description, std::string(MoodEntry::kDescriptionBytes - 1, 'a'));
}

TEST(MoodEntry, TheItemsOfAnAnswerInTheirOrderAndNoneWithoutAList) {
  const auto answer = engine::JsonValue::parse(
      R"({"status": "OK", "items": [{"score": 3, "added_at": "2024-03-02"},
                                    {"score": "9", "added_at": "2024-03-01"}]})");
  const auto entries = MoodEntry::readItems(*answer);
  // Stops here on a wrong count, since the next lines index both entries.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].label(), "02/03");
  EXPECT_EQ(entries[1].barScore(), 9);
  // Three answers without a usable list: "items" is absent, an object or a text. Each is valid
  // JSON, which the unchecked dereference of parse() needs.
  for (const char* body : {R"({"status": "OK"})", R"({"status": "OK", "items": {"a": 1}})",
                           R"({"status": "OK", "items": "geen"})"})
    EXPECT_TRUE(MoodEntry::readItems(*engine::JsonValue::parse(body)).empty()) << body;
}

}  // namespace
}  // namespace mivaratest
