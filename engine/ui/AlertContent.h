#pragma once

#include <string>
#include <vector>

namespace engine {

// What an alert says: its title, its message and its buttons, texts exactly as given.
struct AlertContent {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
};

}  // namespace engine
