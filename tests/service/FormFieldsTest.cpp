/*
 * Checks form decoding first on the parser alone and then over HTTP against a running service. The
 * parameterized cases each feed one pair to FormFields::parse, so a failure points to a single
 * decoding rule. The HTTP test sends one awkward text through the fixture's encoder and follows it
 * to the stored post, into the request log and back out through a board call, so a change at any
 * of those stops shows up.
 */
#include <gtest/gtest.h>

#include "service/FormFields.h"
#include "tests/service/ServiceFixture.h"

namespace standin::test {
namespace {

struct DecodeCase {
  const char* encoded;
  const char* name;
  const char* value;
};

class FormFieldsDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(FormFieldsDecode, DecodesTheValueBackToTheTypedText) {
  const auto fields = FormFields::parse(GetParam().encoded);
  // Fatal, because the next two checks index the first field and an empty list has none.
  ASSERT_EQ(fields.fields().size(), 1u);
  EXPECT_EQ(fields.fields()[0].first, GetParam().name);
  EXPECT_EQ(fields.fields()[0].second, GetParam().value);
}

// A "+" decodes to a blank and "%2B" to a plus, so "1%2B1+is+2" gives "1+1 is 2". In "50%+off%2"
// neither percent sign has two hex digits after it, so both stay, while the "+" still becomes a
// blank.
INSTANTIATE_TEST_SUITE_P(
    Values, FormFieldsDecode,
    ::testing::Values(DecodeCase{"t=a%26b%3Dc", "t", "a&b=c"},      // "&" and "=" inside
                      DecodeCase{"t=1%2B1+is+2", "t", "1+1 is 2"},  // "+" and blanks
                      DecodeCase{"t=regel1%0Aregel2", "t", "regel1\nregel2"},
                      DecodeCase{"t=%0D%0A", "t", "\r\n"},
                      DecodeCase{"t=caf%C3%A9+%E2%82%AC", "t", "café €"},  // multibyte
                      DecodeCase{"t=100%25", "t", "100%"},
                      DecodeCase{"t=50%+off%2", "t", "50% off%2"},  // malformed kept
                      DecodeCase{"t=", "t", ""}, DecodeCase{"t", "t", ""},
                      DecodeCase{"na%20me=x", "na me", "x"}));

TEST(FormFields, KeepsTheOrderAndEveryRepeat) {
  // The empty piece between the two "&" yields no field, so four names come out. value() gives the
  // first of the two z fields, 1 and not 3, and an absent name reads as an empty string.
  const auto fields = FormFields::parse("action=add&z=1&a=2&&z=3");
  EXPECT_EQ(fields.names(), (std::vector<std::string>{"action", "z", "a", "z"}));
  EXPECT_EQ(fields.value("z"), "1");
  EXPECT_EQ(fields.value("missing"), "");
}

TEST(FormFields, ReadsOnlyPlainWholeNumbers) {
  EXPECT_EQ(FormFields::parseNumber("42"), 42);
  EXPECT_EQ(FormFields::parseNumber("007"), 7);
  // The last entry consists of digits alone and is refused for its size: it is about 1.2e19, above
  // the signed 64-bit maximum of about 9.2e18.
  for (const char* bad : {"", "-1", "4 2", "1e3", "0x10", "12345678901234567890"}) {
    EXPECT_FALSE(FormFields::parseNumber(bad).has_value()) << bad;
  }
}

class FormOverHttp : public ServiceFixture {};

TEST_F(FormOverHttp, AStoredTextArrivesExactlyAsTypedAndTheLogKeepsFieldOrder) {
  const Member sanne = member("Sanne");
  // Holds the characters the form format itself uses, so decoding twice would show: the typed "+"
  // would become a blank.
  const std::string typed = "Wel & wee = leven + liefde\nregel 2: café ☕ 100%";
  const auto reply = call("posts.php", {{"action", "add"},
                                        {"uniqueuserid", sanne.uniqueuserid},
                                        {"sessionid", sanne.sessionid},
                                        {"description", typed},
                                        {"image", ""},
                                        {"privately", "0"}});
  ASSERT_EQ(reply["status"], "OK");
  ASSERT_EQ(service->stored().posts().size(), 1u);
  EXPECT_EQ(service->stored().posts()[0].description, typed);

  const auto logged = service->requests().to("posts.php", "add");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].method, "POST");
  EXPECT_EQ(logged[0].path, "/posts.php");
  EXPECT_EQ(logged[0].query, "");
  EXPECT_EQ(logged[0].fieldNames(),
            (std::vector<std::string>{"action", "uniqueuserid", "sessionid", "description", "image",
                                      "privately"}));
  EXPECT_EQ(logged[0].field("description"), typed);
  // field() gives decoded text, but body must be the encoded bytes as sent, so it is compared with
  // a second encoding of the same fields.
  EXPECT_EQ(logged[0].body, encode({{"action", "add"},
                                    {"uniqueuserid", sanne.uniqueuserid},
                                    {"sessionid", sanne.sessionid},
                                    {"description", typed},
                                    {"image", ""},
                                    {"privately", "0"}}));

  // And it comes back unchanged, as UTF-8 text rather than escapes.
  const auto page = call("posts.php", withSession("get_prikbord", sanne,
                                                  {{"first_publish_date", kNow},
                                                   {"last_publish_date", ""},
                                                   {"show_posts_friends_only", "0"}}));
  EXPECT_EQ(page["posts"][0]["description"], typed);
}

}  // namespace
}  // namespace standin::test
