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
  // Today's tall phones: the visible area reaches far above and below the content area.
  // 1170 x 2532 at 3.65625 pixels a unit shows 692.5 units: `topY` about -62.26.
  static engine::DeviceProfile tallIPhone() { return {"iPhone", 1170, 2532}; }
  // 1080 x 2400 at 3.375 pixels a unit shows 711.1 units: `topY` about -70.56.
  static engine::DeviceProfile tallPixel() { return {"Pixel", 1080, 2400}; }
  // A tablet, wider than the content area: `leftX` about -53.
  static engine::DeviceProfile iPad() { return {"iPad", 1536, 2048}; }
};

}  // namespace mivaratest
