#pragma once

#include "engine/platform/DeviceProfile.h"

namespace mivaratest {

// Device profiles the app tests boot on.
struct DeviceProfiles {
  // The desktop window's profile: content 320 x 570 at 2 pixels a unit, no bars.
  static engine::DeviceProfile desktop() { return {"Desktop", 640, 1140}; }
  // An Apple phone: "iP" models get the Apple native-field corrections.
  static engine::DeviceProfile iPhone() { return {"iPhone", 640, 1136}; }
  // A tall Android phone: content 320 x 570 letterboxed, with bars above and below.
  static engine::DeviceProfile tallAndroid() { return {"Nexus", 1000, 1800}; }
};

}  // namespace mivaratest
