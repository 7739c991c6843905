/*
 * Checks how command-line arguments are turned into LaunchOptions: parse() fills the options it is
 * handed and returns an error text, or nothing when it understood them all. The usage text is
 * checked for the option names.
 */
#include "launch/LaunchOptions.h"

#include <gtest/gtest.h>

namespace mivara {
namespace {

// "--helpme" shows that names must match whole, and the empty directory that an empty value is
// refused like a missing one.
TEST(LaunchOptions, UnderstandsItsArgumentsAndNamesWhatItDoesNot) {
  struct Case {
    std::vector<std::string> args;
    bool help;
    bool headless;
    const char* error;  // nullptr when the arguments are understood
  };
  const Case cases[] = {
      {{"--help"}, true, false, nullptr},
      {{"-h"}, true, false, nullptr},
      {{"--headless", "--help"}, true, true, nullptr},
      {{"--headless"}, false, true, nullptr},
      {{"--helpme"}, false, false, "unknown argument: --helpme"},
      {{"--device"}, false, false, "--device needs MODEL:WIDTHxHEIGHT"},
      {{"--documents", ""}, false, false, "--documents needs a directory"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so no flag carries over from the one before.
    LaunchOptions options;
    const auto error = LaunchOptions::parse(c.args, options);
    const std::string first = c.args.front();
    // The flags are compared only for understood arguments; after an error just the message
    // counts.
    if (c.error) {
      ASSERT_TRUE(error.has_value()) << first;
      EXPECT_EQ(*error, c.error);
    } else {
      EXPECT_FALSE(error.has_value()) << first << ": " << error.value_or("");
      EXPECT_EQ(options.help, c.help) << first;
      EXPECT_EQ(options.headless, c.headless) << first;
    }
  }
}

TEST(LaunchOptions, UsageNamesEveryOption) {
  const std::string usage = LaunchOptions::usage();
  for (const char* option : {"--headless", "--device", "--documents", "--temporary", "--help"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace mivara
