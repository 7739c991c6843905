#pragma once

#include <string>

namespace engine {

// The device as the platform reports it: its model name and its screen in pixels.
struct DeviceProfile {
  std::string model = "Desktop";
  int pixelWidth = 640;
  int pixelHeight = 1140;

  // "MODEL:WIDTHxHEIGHT"; false when the text does not have that form.
  static bool parse(const std::string& text, DeviceProfile& out);
};

}  // namespace engine
