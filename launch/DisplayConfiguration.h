#pragma once

#include <string>

#include "engine/platform/DeviceProfile.h"

namespace mivara {

// The content area and frame rate the app asks of the display, chosen from the device.
struct DisplayConfiguration {
  double contentWidth = 320;
  double contentHeight = 512;
  int framesPerSecond = 30;
  bool antialias = false;
  // Apple devices report a model name beginning "iP"; it also sets the native-field corrections.
  bool applePhone = false;

  static DisplayConfiguration forDevice(const engine::DeviceProfile& device);
};

}  // namespace mivara
