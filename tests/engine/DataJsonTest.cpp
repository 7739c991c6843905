/*
 * Checks the JSON wrapper: what parses, how values turn into text and counts, and how access to
 * missing or wrong parts behaves. Single values are tested by wrapping them in a small object,
 * since the parser accepts nothing else at the top level. Lookups return values that can be
 * absent, so chains of them need no checks in between.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/data/JsonValue.h"

namespace {

using engine::JsonValue;

// The text goes in as the value of "v", so "16" is parsed as {"v":16}. If parsing fails, the test
// is marked as failed and goes on with an absent value.
JsonValue valueOf(const std::string& json) {
  auto doc = JsonValue::parse(R"({"v":)" + json + "}");
  EXPECT_TRUE(doc.has_value()) << json;
  return doc ? (*doc)["v"] : JsonValue{};
}

TEST(DataJson, OnlyAnObjectDecodes) {
  for (const std::string body :
       {"", "   ", "not json", "[1,2]", "\"text\"", "16", "null", "{", R"({"a":1} x)", R"({"a":})"})
    EXPECT_FALSE(JsonValue::parse(body).has_value()) << body;
  EXPECT_TRUE(JsonValue::parse(R"( {"status":"OK"} )").has_value());
  EXPECT_TRUE(JsonValue::parse("{}").has_value());
}

TEST(DataJson, AsTextGivesStringsAsTheyAreAndWholeNumbersWithoutFraction) {
  struct Case {
    std::string json;
    std::string text;
  };
  // A whole number loses its fraction, so 16.0 gives "16", while the string " 16.0 " keeps its
  // blanks and its fraction. 18446744073709551615 is 2^64 - 1 and would lose digits if it went
  // through a double. Null, arrays and objects give empty text.
  const Case cases[] = {
      {"16", "16"},
      {"16.0", "16"},
      {"-3", "-3"},
      {"16.5", "16.5"},
      {"0.1", "0.1"},
      {"1e300", "1e+300"},
      {"18446744073709551615", "18446744073709551615"},
      {R"("16")", "16"},
      {R"(" 16.0 ")", " 16.0 "},
      {R"("")", ""},
      {"true", "true"},
      {"null", ""},
      {"[1]", ""},
      {"{}", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(valueOf(c.json).asText(), c.text) << c.json;
  EXPECT_EQ(JsonValue{}.asText(), "");
}

TEST(DataJson, CountOfReadsNumbersAndDigitTexts) {
  struct Case {
    std::string json;
    std::optional<long long> count;
  };
  // A number counts if it is whole: 3.0 gives 3, 3.5 gives nothing. A text must be digits from end
  // to end, so "007" gives 7, but a blank, a sign or a letter spoils it. The twenty nines do not
  // fit a long long and give nothing, not a cut-off value.
  const Case cases[] = {
      {"5", 5},
      {"0", 0},
      {"3.0", 3},
      {R"("12")", 12},
      {R"("007")", 7},
      {"3.5", std::nullopt},
      {R"("")", std::nullopt},
      {R"("12a")", std::nullopt},
      {R"(" 12")", std::nullopt},
      {R"("-1")", std::nullopt},
      {R"("99999999999999999999")", std::nullopt},
      {"true", std::nullopt},
      {"null", std::nullopt},
      {"[1]", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(valueOf(c.json).countOf(), c.count) << c.json;
  EXPECT_EQ(JsonValue{}.countOf(), std::nullopt);
}

TEST(DataJson, AccessorsTellNumberFromStringFromAbsentWithoutThrowing) {
  auto doc = JsonValue::parse(R"({"n":1,"s":"1","z":null,"a":[1,"x",{"id":"7"}]})");
  ASSERT_TRUE(doc.has_value());
  const JsonValue& d = *doc;
  EXPECT_TRUE(d["n"].isNumber());
  EXPECT_FALSE(d["n"].isString());
  EXPECT_TRUE(d["s"].isString());
  EXPECT_FALSE(d["s"].isNumber());
  EXPECT_TRUE(d["missing"].isAbsent());
  EXPECT_FALSE(d.has("missing"));
  // A key that is present with null is not absent; has() and isAbsent() go by the key.
  EXPECT_TRUE(d["z"].isNull());
  EXPECT_FALSE(d["z"].isAbsent());
  EXPECT_EQ(d["s"].string(), "1");
  EXPECT_EQ(d["n"].string(), std::nullopt);
  EXPECT_EQ(d["n"].number(), 1.0);

  const JsonValue a = d["a"];
  ASSERT_TRUE(a.isArray());
  EXPECT_EQ(a.size(), 3u);
  // The size_t picks access by position, where a text picks access by key.
  EXPECT_EQ(a[size_t{1}].asText(), "x");
  EXPECT_EQ(a[size_t{2}]["id"].countOf(), 7);
  EXPECT_TRUE(a[size_t{3}].isAbsent());
  EXPECT_EQ(a.elements().size(), 3u);
  // Access of the wrong kind reads as absent.
  EXPECT_TRUE(a["id"].isAbsent());
  EXPECT_TRUE(d["n"][size_t{0}].isAbsent());
  // An absent value can be looked into again and stays absent, at any depth.
  EXPECT_TRUE(d["missing"]["deeper"][size_t{4}].isAbsent());
  // A string has no elements, so its size is 0 and not its length.
  EXPECT_EQ(d["s"].size(), 0u);
}

TEST(DataJson, ValuesOutliveTheirDocument) {
  JsonValue first;
  {
    auto doc = JsonValue::parse(R"({"posts":[{"id":42}]})");
    ASSERT_TRUE(doc.has_value());
    // The parsed document is destroyed at the end of this block, so the value taken from it must
    // keep its own data alive for the check below.
    first = (*doc)["posts"][size_t{0}];
  }
  EXPECT_EQ(first["id"].asText(), "42");
}

}  // namespace
