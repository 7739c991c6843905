#pragma once

// The desktop keyboard for the native fields: typed text (SDL text input, so dead keys and
// compose sequences arrive as whole characters), Backspace, Return (submit in a field, a new
// line in a box) and paste with Ctrl+V (Cmd+V on a Mac) from the clipboard. Keys reach the
// field that has the keyboard; without one they pass on untouched.
// Lacks: a caret that moves (text is always added and removed at the end), selection, copy.

#include "engine/backends/sdl/SdlHost.h"
#include "engine/ui/NativeFields.h"

union SDL_Event;

namespace engine {

class SdlKeyboard {
 public:
  explicit SdlKeyboard(NativeFields& fields);
  ~SdlKeyboard();
  SdlKeyboard(const SdlKeyboard&) = delete;
  SdlKeyboard& operator=(const SdlKeyboard&) = delete;

  // Hands the host's events to this keyboard first; it must outlive the host's run.
  void attach(SdlHost& host);
  // True when the event went into a field.
  bool handle(const SDL_Event& event);

 private:
  NativeFields& fields_;
};

}  // namespace engine
