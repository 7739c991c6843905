#pragma once

#include "engine/backends/headless/CommandDriver.h"

namespace engine {

// The commands that reach the headless photo picker and browser of the running app:
//   picker      the pick that waits: {"waiting": bool, "source": "library" | "camera", "name"}
//   pick FILE   answers the waiting pick with a copy of that picture file (rest of the line)
//   pick none   the person leaves the picker without a picture
//   opened      every address the app asked the browser to open, oldest first
// They need the launcher to have given the engine the headless picker and browser. Every
// command that acts runs the loop once afterwards, so that the app has heard the answer.
void addPhotoCommands(CommandDriver& driver);

}  // namespace engine
