#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Directories.h"

namespace engine {
class Engine;
}

namespace mivara {

// The pieces of text between occurrences of separator, in order: an empty first piece (text
// begins with the separator) and an empty rest after the last one are dropped, empty pieces
// between adjacent separators are kept; the empty text gives none.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// Whether the file of that name in that directory opens for reading.
bool doesFileExist(const engine::Engine& engine, const std::string& name, engine::Dir dir);

// Half up to that many decimals: value * 10^decimals + 0.5, rounded down, divided back, so
// -2.5 gives -2.
double round(double value, int decimals = 0);

// Takes the keyboard focus from any native field, so the keyboard closes.
void hideKeyboard(engine::Engine& engine);

}  // namespace mivara
