/*
 * Turns SDL text and key events into edits of the focused native field. attach() puts handle()
 * among the host's event handlers, and its result tells the host whether the event is used up.
 */
#include "engine/backends/sdl/SdlKeyboard.h"

#include <SDL.h>

namespace engine {

SdlKeyboard::SdlKeyboard(NativeFields& fields) : fields_(fields) {
  SDL_StartTextInput();
}

SdlKeyboard::~SdlKeyboard() {
  SDL_StopTextInput();
}

void SdlKeyboard::attach(SdlHost& host) {
  host.addEventHandler([this](const SDL_Event& e) { return handle(e); });
}

bool SdlKeyboard::handle(const SDL_Event& event) {
  if (!fields_.focused()) return false;
  if (event.type == SDL_TEXTINPUT) return fields_.type(event.text.text);
  if (event.type != SDL_KEYDOWN) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  const bool command = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  switch (key) {
    case SDLK_BACKSPACE:
      return fields_.backspace();
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return fields_.pressReturn();
    case SDLK_v: {
      // A plain "v" is refused here because its character arrives separately as SDL_TEXTINPUT.
      if (!command || !SDL_HasClipboardText()) return false;
      char* text = SDL_GetClipboardText();
      const bool done = text && fields_.paste(text);
      // SDL hands over a buffer the caller must free, whether or not the field took the text.
      SDL_free(text);
      return done;
    }
    default:
      return false;
  }
}

}  // namespace engine
