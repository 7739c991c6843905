/*
 * Pins engine::md5Hex to known digests. They are compared as text, so an upper-case digit fails
 * just as a wrong one does, and a failing case prints the text that was hashed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Md5.h"

namespace {

TEST(DataMd5, KnownDigestsAsLowerCaseHex) {
  struct Case {
    std::string text;
    std::string hex;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {"wachtwoord€", "b7e316cd5515ac7fc73e28528dc98349"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::md5Hex(c.text), c.hex) << c.text;
}

}  // namespace
