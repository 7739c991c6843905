/*
 * Small free functions for cutting up text, testing for files, rounding and closing the keyboard;
 * the last two that need the engine simply pass the call on to it.
 */
#include "app/frame/Helpers.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/data/Files.h"

namespace mivara {

// Splitting ",a,,b," at "," gives "a", "" and "b": the comma at 0 yields nothing, the one at 3
// yields the empty piece, and nothing is left after the last.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  if (separator.empty()) return {std::string(text)};
  std::size_t from = 0;
  for (auto at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, from)) {
    // Only the very first piece is dropped when empty; later empty pieces are kept.
    if (at > 0 || from > 0) pieces.emplace_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  if (from < text.size()) pieces.emplace_back(text.substr(from));
  return pieces;
}

bool doesFileExist(const engine::Engine& engine, const std::string& name, engine::Dir dir) {
  return engine::doesFileExist(name, dir, engine.directories());
}

double round(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // With one decimal, 1.25 becomes 12.5, then 13 after adding 0.5 and rounding down, and so 1.3.
  return std::floor(value * scale + 0.5) / scale;
}

void hideKeyboard(engine::Engine& engine) {
  engine.fields().hideKeyboard();
}

}  // namespace mivara
