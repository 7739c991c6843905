/*
 * Feeds hand-built SDL events through the keyboard adapter into the fixture's fields, and checks
 * what a focused field raises and which keys the adapter reports as taken. False from handle means
 * the key was not used.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlKeyboard.h"
#include "support/UiFixture.h"

namespace {

struct FieldKeyboardTest : enginetest::UiFixture {
  SDL_Event text(const char* s) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, s, sizeof(e.text.text) - 1);
    return e;
  }
  SDL_Event key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    return e;
  }
  engine::SdlKeyboard keyboard{fields()};
};

TEST_F(FieldKeyboardTest, KeysGoIntoTheFocusedFieldAndPassOnWithoutOne) {
  auto a = fields().newField(10, 10, 100, 20);
  std::vector<std::string> events;
  a->setListener([&](const engine::FieldEvent& e) {
    events.push_back(std::to_string(static_cast<int>(e.phase)) + " " + e.text);
  });
  EXPECT_FALSE(keyboard.handle(text("x")));
  EXPECT_FALSE(keyboard.handle(key(SDLK_RETURN)));

  fields().setFocus(a.get());
  EXPECT_TRUE(keyboard.handle(text("hé")));
  EXPECT_TRUE(keyboard.handle(key(SDLK_BACKSPACE)));
  EXPECT_TRUE(keyboard.handle(key(SDLK_RETURN)));
  EXPECT_FALSE(keyboard.handle(key(SDLK_LEFT)));
  // The numbers are phases: 0 on focus, 1 for each typed character and for the backspace, 3 on
  // return. "hé" therefore gives two entries, and the left arrow none.
  EXPECT_EQ(events, (std::vector<std::string>{"0 ", "1 h", "1 hé", "1 h", "3 h"}));
}

}  // namespace
