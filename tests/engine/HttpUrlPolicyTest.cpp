/*
 * Runs a table of addresses through isPermittedUrl, which accepts https to any host but plain http
 * only to the machine itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/net/UrlPolicy.h"

namespace {

struct UrlCase {
  std::string url;
  bool permitted;
};

TEST(HttpUrlPolicy, HttpsAnywherePlainHttpOnlyOnLoopback) {
  // Scheme and host match in either case. The host must match as a whole: 127.0.0.1.example.nl
  // merely starts like loopback and is refused, as is the private address 10.0.0.1.
  const UrlCase cases[] = {
      {"https://service.example.nl/account.php", true},
      {"HTTPS://service.example.nl/", true},
      {"http://127.0.0.1:8080/account.php", true},
      {"http://localhost/account.php", true},
      {"http://LOCALHOST:81/", true},
      {"http://[::1]:8080/", true},
      {"http://service.example.nl/account.php", false},
      {"http://127.0.0.1.example.nl/", false},
      {"http://10.0.0.1/", false},
      {"ftp://127.0.0.1/file", false},
      {"file:///etc/passwd", false},
      {"service.example.nl/account.php", false},
      {"", false},
      {"not a url", false},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::isPermittedUrl(c.url), c.permitted) << c.url;
}

}  // namespace
