/*
 * Checks percent-encoding at three levels: single strings through a table, whole forms built by
 * chained calls, and one URL path segment. Each expectation is compared as exact text, so the case
 * of the hex digits and the order of fields count too.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/net/FormEncoder.h"

namespace {

using engine::encodePathSegment;
using engine::FormEncoder;
using engine::urlEncode;

struct EncodingCase {
  std::string text;
  std::string encoded;
};

TEST(HttpFormEncoding, EveryByteOutsideTheUnreservedSetIsPercentEncoded) {
  // Encoding works on bytes, not characters: é is two UTF-8 bytes and gives %C3%A9. The NUL case
  // passes its length, 8, because a string built from the bare literal would end at the NUL.
  const EncodingCase cases[] = {
      {"a&b", "a%26b"},
      {"a=b", "a%3Db"},
      {"1+1", "1%2B1"},
      {"two words", "two%20words"},
      {"line\nbreak", "line%0Abreak"},
      {"\r\n", "%0D%0A"},
      {"100%", "100%25"},
      {"a/b?c#d", "a%2Fb%3Fc%23d"},
      {"AZaz09-._~", "AZaz09-._~"},
      {"café", "caf%C3%A9"},
      {"€ 5", "%E2%82%AC%205"},
      {std::string("nul\0byte", 8), "nul%00byte"},
      {"\xff", "%FF"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(urlEncode(c.text), c.encoded) << c.text;
}

TEST(HttpFormEncoding, BuilderKeepsTheOrderOfItsFields) {
  FormEncoder form;
  // A field with an empty value still appears, as "password=".
  form.add("action", "checkuser").add("email", "a+b@x.nl").add("password", "").add("dummy", "1");
  EXPECT_EQ(form.text(), "action=checkuser&email=a%2Bb%40x.nl&password=&dummy=1");
  EXPECT_TRUE(FormEncoder().empty());
}

TEST(HttpFormEncoding, PathSegmentCannotReachAnotherFolder) {
  EXPECT_EQ(encodePathSegment("../etc/passwd"), "..%2Fetc%2Fpasswd");
  EXPECT_EQ(encodePathSegment("profielfoto_20240305 1.jpg"), "profielfoto_20240305%201.jpg");
}

}  // namespace
