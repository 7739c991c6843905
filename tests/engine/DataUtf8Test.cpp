/*
 * Checks that engine::cutToBytes shortens UTF-8 text to a number of bytes without splitting a
 * character, with limits that fall before, inside and right after a multi-byte one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Utf8.h"

namespace {

using engine::cutToBytes;

TEST(DataUtf8, CutKeepsOnlyWholeCharactersWithinTheLimit) {
  struct Case {
    size_t asciiBefore;
    std::string character;
    size_t limit;
    size_t keptBytes;
  };
  // "é" is 2 bytes, "€" 3, "😀" 4; the character follows asciiBefore plain letters.
  const Case cases[] = {
      {249, "é", 249, 249}, {249, "é", 250, 249}, {249, "é", 251, 251}, {248, "€", 249, 248},
      {248, "€", 250, 248}, {248, "€", 251, 251}, {247, "😀", 249, 247}, {247, "😀", 250, 247},
      {247, "😀", 251, 251}, {250, "é", 250, 250}, {250, "é", 251, 250}, {251, "é", 250, 250},
  };
  for (const auto& c : cases) {
    // The "zz" keeps every text longer than its limit: 248 letters and "€" make 251 bytes, so a
    // limit of 250 falls inside "€" and 248 are kept.
    const std::string text = std::string(c.asciiBefore, 'a') + c.character + "zz";
    EXPECT_EQ(cutToBytes(text, c.limit), text.substr(0, c.keptBytes))
        << c.asciiBefore << " + " << c.character << " cut at " << c.limit;
  }
}

TEST(DataUtf8, ShortTextStaysWhole) {
  EXPECT_EQ(cutToBytes("", 250), "");
  EXPECT_EQ(cutToBytes("héhé", 6), "héhé");
  EXPECT_EQ(cutToBytes("héhé", 5), "héh");
  EXPECT_EQ(cutToBytes("é", 1), "");
}

}  // namespace
