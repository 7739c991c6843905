#include "assets/pictures/LinkAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(LinkAddress, IsShownWithoutSchemeAndClosingSlash) {
  struct Case {
    const char* address;
    const char* shown;
  };
  const Case cases[] = {
      {"https://www.kanker.nl/", "www.kanker.nl"},
      {"http://www.example.nl", "www.example.nl"},
      {"https://www.nfk.nl/vermoeidheid/", "www.nfk.nl/vermoeidheid"},
      {"www.mind.nl", "www.mind.nl"},
      {"ftp://host/", "ftp://host"},
  };
  for (const Case& c : cases) EXPECT_EQ(assets::shownAddress(c.address), c.shown) << c.address;
}

}  // namespace
