#pragma once

#include "engine/backends/headless/CommandDriver.h"

namespace engine {

// The commands that reach the native fields, the alerts and the activity indicator:
//   fields          the fields on screen in creation order (index from 1, the real text even
//                   of a secure field, position, size, alpha, editable, secure, focused)
//   focus N         gives field N the keyboard (began; ended to the one that had it)
//   type TEXT       types the rest of the line into the focused field, character by character
//   paste TEXT      pastes the rest of the line into the focused field in one edit
//   submit          Return in the focused field (a new line in a box)
//   blur            takes the keyboard away (ended)
//   alert           the alert on screen ({"title", "message", "buttons"}) or null
//   press LABEL     presses the button of the shown alert with exactly that label
//   indicator       {"shown": bool}
// Every command that acts runs the loop once afterwards, so that queued completions are done
// when the answer comes.
void addUiCommands(CommandDriver& driver);

}  // namespace engine
