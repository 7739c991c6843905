/*
 * Feeds made-up environments to engine::missingDisplay through a lookup function, so the outcome
 * does not hang on the variables of the machine that runs the test. No value back means a window
 * can be shown; otherwise the value is a message that must mention DISPLAY.
 */
#include "engine/backends/sdl/DisplayCheck.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct DisplayCase {
  std::map<std::string, std::string> environment;
  bool shows;
};

TEST(DisplayCheckTest, AWindowNeedsAnX11OrWaylandDisplayOrAChosenDriver) {
  const DisplayCase cases[] = {
      {{}, false},
      {{{"DISPLAY", ":0"}}, true},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},  // set but empty is no display
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-1"}}, true},
      {{{"SDL_VIDEODRIVER", "kmsdrm"}}, true},  // the user chose where SDL draws
      {{{"XDG_SESSION_TYPE", "tty"}, {"HOME", "/root"}}, false},
  };
  for (const auto& c : cases) {
    // Like getenv, this gives null for a variable that is not set, and a pointer to an empty text
    // for one set to "".
    auto lookup = [&c](const char* name) -> const char* {
      auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    };
    const auto missing = engine::missingDisplay(lookup);
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    EXPECT_EQ(!missing.has_value(), c.shows) << shown;
    if (missing) {
      EXPECT_NE(missing->find("DISPLAY"), std::string::npos) << *missing;
    }
  }
}

}  // namespace
